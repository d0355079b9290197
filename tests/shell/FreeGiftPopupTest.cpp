// The free gift in the lobby and its once-in-a-life rule.
#include "CollectionWorld.h"
#include "tests/shell/ShellWorld.h"

#include "content/Economy.h"
#include "data/GameData.h"
#include "data/SaveManager.h"
#include "engine/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/VisualChanger.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/FreeGiftPopup.h"
#include "progression/NewSkinPopup.h"
#include "progression/SkinButton.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/LocalAttributionAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Game::CharacterInfoWindow;
using FreeGiftPopupTest = CollectionWorld;

// The free gift: due once, to a player who finished a match and scored above the threshold.
TEST_F(FreeGiftPopupTest, TheFreeGiftIsHandedOutOnceWhenItsConditionsHold)
{
	const float threshold = Data().Constants().freeGiftThreshold;
	const int giftCoins = Game::Economy::Of(world).coinsGiftCount;
	const struct {
		const char *name;
		bool had;
		bool played;
		float total;
		bool given;
	} cases[] = {
		// The total only grows, so the cases go up in it.
		{"at the threshold", false, true, threshold, false},
		{"not yet played", false, false, threshold + 1000, false},
		{"already had", true, true, threshold + 1000, false},
		{"due", false, true, threshold + 1000, true},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		Game::DataController &data = Data();
		data.haveFreeGift = c.had;
		data.firstDayGamePlayed = c.played;
		data.SetTotalScore(c.total);
		data.SetCurrentCoins(150);
		lobby = &LoadLobby();
		auto *gift = world.FindObjectOfType<Game::FreeGiftPopup>();
		EXPECT_EQ(gift != nullptr, c.given);
		EXPECT_EQ(data.CurrentCoins(), c.given ? 150 + giftCoins : 150);
		if (!gift)
			continue;
		EXPECT_EQ(lobby->coinsCount->text, std::to_string(150 + giftCoins));
		EXPECT_TRUE(Saved().haveFreeGift) << "the gift and its mark are saved together";
		EXPECT_EQ(Saved().currentCoins, 150 + giftCoins);
		// The counter runs from 0 to the gift between 2.2 s and 2.8 s; the button shows at 3 s.
		Run(2.1);
		EXPECT_EQ(gift->coinsText->text, "0");
		Run(0.8);
		EXPECT_EQ(gift->coinsText->text, std::to_string(giftCoins));
		Run(0.6);
		EXPECT_GT(gift->button->GetTransform().LocalScale().x, 0.9f);
		gift->GetCoins();
		world.Step(Frame);
		// A second start of the lobby gives nothing more.
		lobby = &LoadLobby();
		EXPECT_EQ(world.FindObjectOfType<Game::FreeGiftPopup>(), nullptr);
		EXPECT_EQ(data.CurrentCoins(), 150 + giftCoins);
	}
}

TEST_F(FreeGiftPopupTest, TheFreeGiftClosesOnItsBackdropButNotOnItsPanel)
{
	Game::DataController &data = Data();
	data.firstDayGamePlayed = true;
	data.SetTotalScore(data.Constants().freeGiftThreshold + 1000);
	data.SetCurrentCoins(150);
	lobby = &LoadLobby();
	Engine::Object *gift = world.FindObjectOfType<Game::FreeGiftPopup>() ? &world.FindObjectOfType<Game::FreeGiftPopup>()->GetObject() : nullptr;
	ASSERT_NE(gift, nullptr);
	Run(0.5);
	Engine::Object *body = nullptr;
	for (Engine::Object *child : gift->Children())
		if (child->Name() == "Panel")
			body = child;
	ASSERT_NE(body, nullptr);
	const Engine::Rect panel = Engine::RectTransform::Of(*body).ScreenRect();
	const auto tap = [this](Engine::Vec2 at) {
		world.GetInput().QueuePress(at);
		world.Step(Frame);
		world.GetInput().QueueRelease(at);
		world.Step(Frame);
		world.Step(Frame);
	};
	tap(panel.Center());
	EXPECT_FALSE(gift->IsDestroyed());
	tap({panel.Center().x, panel.y - 40});
	EXPECT_EQ(world.FindObjectOfType<Game::FreeGiftPopup>(), nullptr);
	// Paid when it opened, once.
	EXPECT_EQ(data.CurrentCoins(), 2150);
}

}  // namespace
