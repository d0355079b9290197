// The skin collection and the new-skin reveal in the lobby: purchases, their one write to the
// settings file, the bubbles, locked characters and looks.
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
using CharacterInfoWindowTest = CollectionWorld;

// The four cases run in one world, so skins bought in an earlier case stay owned in the later
// ones. The case that owns every skin has to come last, because after it nothing is left to buy.
TEST_F(CharacterInfoWindowTest, APurchaseTakesThePriceForOneSkinOrShowsWhyNot)
{
	const int price = Game::Economy::Of(world).skinCost;
	// Each row gives the coins before and after. With price + 500 the purchase leaves 500, with
	// exactly the price it leaves 0, and price - 1 stays untouched because the purchase is
	// refused.
	const struct {
		const char *name;
		int coins;
		bool firstDone;
		bool allOwned;
		int coinsAfter;
		int newSkins;
		const char *bubble;
		const char *buttonSprite;
	} cases[] = {
		{"first purchase", price + 500, false, false, 500, 1, nullptr, "Button_buy"},
		{"exactly the price", price, true, false, 0, 1, nullptr, "Button_buy"},
		{"one coin short", price - 1, true, false, price - 1, 0, "not_enough_money", "Button_buy_grey"},
		{"every skin owned", price + 3000, true, true, price + 3000, 0, "all_skins_collected", "Button_buy"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		Game::DataController &data = Data();
		data.SetCurrentCoins(c.coins);
		data.haveFirstSkin = c.firstDone;
		if (c.allOwned)
			OwnAllBut();
		// Counted after OwnAllBut and before the purchase, so the check below measures what this
		// case adds, whatever earlier cases bought.
		const int ownedBefore = OwnedCount();
		CharacterInfoWindow &window = OpenCollection();
		// The grey sprite stands for too few coins alone. With all skins owned the button keeps
		// its normal look, and the bubble explains the refusal after the press.
		EXPECT_EQ(window.getSkinButton->sprite, c.buttonSprite);
		EXPECT_EQ(window.getSkinButton->GetObject().FindChild("Price")->GetComponent<Engine::Text>()->text, std::to_string(price)) << "the button shows the price";
		window.GetSkinButton();
		EXPECT_EQ(data.CurrentCoins(), c.coinsAfter);
		EXPECT_EQ(OwnedCount(), ownedBefore + c.newSkins);
		EXPECT_EQ(window.GetObject().IsDestroyed(), c.newSkins == 1) << "a purchase closes the collection";
		if (c.bubble) {
			EXPECT_TRUE(window.notEnoughMoney->ActiveSelf());
			EXPECT_EQ(Bubble(window), Game::LocalizationSystem::Localize(c.bubble));
		}
		if (c.newSkins == 1) {
			// The window is already marked destroyed here, but it still hands out the popup it
			// opened. This has to happen before the Step that ends the case.
			Game::NewSkinPopup *reveal = window.Revealed();
			ASSERT_NE(reveal, nullptr);
			EXPECT_TRUE(Owned(reveal->Character(), reveal->Slot()));
			EXPECT_GE(reveal->Slot(), 1) << "slot 0 comes with the character";
			// The very first purchase has a fixed result, character 0 in slot 1. Later purchases
			// are checked just for being owned and not in slot 0.
			if (!c.firstDone) {
				EXPECT_EQ(reveal->Character(), 0);
				EXPECT_EQ(reveal->Slot(), 1);
			}
			EXPECT_TRUE(data.haveFirstSkin);
			reveal->Close();
		} else {
			window.Close();
		}
		// One frame lets the closed window or popup go, so that the next OpenCollection, which
		// searches by type, finds the new window.
		world.Step(Frame);
	}
	// Counted over all four cases: the two purchases each wrote one event, and the two refusals
	// wrote none.
	EXPECT_EQ(Journal("af_skin_unlocked"), 2);
}

TEST_F(CharacterInfoWindowTest, APurchaseReachesTheSettingsFileWholeAtOnce)
{
	// The save made before the purchase puts price + 500 coins in the file. A later reading of 500
	// can therefore come only from a write made by the purchase itself.
	Data().SetCurrentCoins(Game::Economy::Of(world).skinCost + 500);
	Data().SaveProgress();
	OpenCollection().GetSkinButton();
	// No further save: what a run killed now leaves behind holds the coins and the skin together.
	const Game::GameData saved = Saved();
	EXPECT_EQ(saved.currentCoins, 500);
	// The saved list is optional and nested, so its presence and both sizes are asserted before
	// slot 1 of character 0, the fixed first purchase, is read.
	ASSERT_TRUE(saved.unlocksList && saved.unlocksList->size() >= 1 && (*saved.unlocksList)[0].size() >= 2);
	EXPECT_TRUE((*saved.unlocksList)[0][1]);
	EXPECT_TRUE(saved.haveFirstSkin);
}

TEST_F(CharacterInfoWindowTest, ASkinOfALockedCharacterIsOwnedChoosableAndNotWornYet)
{
	// With the first purchase marked as done, the fixed first result no longer applies. Together
	// with OwnAllBut(3, 2), which leaves a single slot open, this makes the purchase land on
	// character 3, slot 2.
	Data().haveFirstSkin = true;
	Data().SetCurrentCoins(Game::Economy::Of(world).skinCost);
	OwnAllBut(3, 2);
	ASSERT_LT(Data().charactersUnlocked, 3);
	CharacterInfoWindow &window = OpenCollection();
	window.GetSkinButton();
	ASSERT_TRUE(Owned(3, 2));
	Game::NewSkinPopup *reveal = window.Revealed();
	ASSERT_NE(reveal, nullptr);
	EXPECT_FALSE(reveal->useNowButton->interactable);
	EXPECT_EQ(reveal->useNowButton->GetObject().GetComponent<Engine::Image>()->sprite, reveal->greyButton);
	// Called directly, past the greyed button, to show that UseNow itself refuses to dress a
	// locked character.
	reveal->UseNow();
	EXPECT_FALSE(Data().Skins().charID[3].skinID[2].selected) << "a locked character wears nothing yet";
	reveal->Close();
	world.Step(Frame);

	// In the grid the new cell can be chosen: it opens the character's info view.
	CharacterInfoWindow &grid = OpenCollection();
	std::vector<Game::SkinButton *> cells;
	// The world's list can still hold destroyed objects, so those are skipped before the component
	// is asked for. Otherwise cells of the closed window could be counted too.
	for (const auto &object : world.Objects())
		if (auto *cell = object->IsDestroyed() ? nullptr : object->GetComponent<Game::SkinButton>())
			cells.push_back(cell);
	const int perCharacter = Data().SkinSlotCount(0);
	ASSERT_EQ(static_cast<int>(cells.size()), perCharacter * static_cast<int>(Data().unlocksList.size()));
	// Cells lie character by character, each with the same number of slots. Were there 4 slots
	// each, character 3, slot 2 would be cell 3 * 4 + 2 = 14.
	Game::SkinButton &cell = *cells[static_cast<std::size_t>(3 * perCharacter + 2)];
	EXPECT_TRUE(cell.toggle->interactable);
	EXPECT_FALSE(cell.skinLock->ActiveSelf());
	cell.toggle->Click();
	EXPECT_TRUE(Data().selectedList[3][2]);
	EXPECT_EQ(grid.title->text, Game::LocalizationSystem::Localize("info"));
}

TEST_F(CharacterInfoWindowTest, WearingAnOwnedSkinFromTheSelectorDressesTheLobby)
{
	OwnAllBut();
	lobby->displayedSkin = 0;
	lobby->ShowCharacterInfo();
	auto *window = world.FindObjectOfType<CharacterInfoWindow>();
	ASSERT_NE(window, nullptr);
	std::vector<Game::SkinButton *> cells;
	for (const auto &object : window->skinPlace->Children())
		cells.push_back(object->GetComponent<Game::SkinButton>());
	// The children are taken in slot order, one cell for each slot of character 0, so index 2
	// below means slot 2.
	ASSERT_EQ(static_cast<int>(cells.size()), Data().SkinSlotCount(0));
	cells[2]->toggle->Click();
	EXPECT_TRUE(Data().selectedList[0][2]);
	EXPECT_TRUE(cells[2]->fakeSelector->ActiveSelf());
	EXPECT_FALSE(cells[0]->fakeSelector->ActiveSelf()) << "the cells are exclusive";
	// Looks are numbered one above slots because look 0 is the mystery look. Wearing slot 2
	// therefore has to show skins[3] on the character standing in the lobby.
	auto *front = lobby->SkinPositions[0]->GetObject().Children().front()->GetComponentInChildren<Game::VisualChanger>(true);
	ASSERT_NE(front, nullptr);
	EXPECT_EQ(front->bodyTop->sprite, front->skins[3].bodyTop.name) << "look 3 is slot 2";
}

TEST_F(CharacterInfoWindowTest, ALookOutOfRangeChangesNothingAndLookZeroIsTheMystery)
{
	Engine::Object &copy = world.Instantiate(*Data().milestones->characters[0].characterTemplateUI);
	auto *visual = copy.GetComponentInChildren<Game::VisualChanger>(true);
	ASSERT_NE(visual, nullptr);
	world.Step(Frame);
	visual->ChangeSkin(2, false);
	const std::string worn = visual->bodyTop->sprite;
	EXPECT_EQ(worn, visual->skins[2].bodyTop.name);
	EXPECT_FALSE(visual->skinLock->ActiveSelf());
	// The two nearest values outside the valid range, which runs from 0 to LookCount() - 1. Both
	// have to leave the look set above in place.
	for (int look : {-1, visual->LookCount()}) {
		visual->ChangeSkin(look, false);
		EXPECT_EQ(visual->bodyTop->sprite, worn) << look;
	}
	visual->ChangeSkin(0, true);
	EXPECT_TRUE(visual->skinLock->ActiveSelf());
	EXPECT_TRUE(visual->anim->IsPlaying("Mystery_Idle"));
	EXPECT_EQ(visual->bodyTop->sprite, visual->skins[0].bodyTop.name);
}

TEST_F(CharacterInfoWindowTest, AnUnlockedCharacterIsShownOwnedWornAndReported)
{
	// Set before the window opens, so that character 1 is the newest unlocked one when NewRunner
	// presents it. Slot 0, the skin that comes with a character, ends up both owned and selected.
	Data().charactersUnlocked = 1;
	CharacterInfoWindow &window = OpenCollection();
	window.NewRunner();
	EXPECT_TRUE(Owned(1, 0));
	EXPECT_TRUE(Data().selectedList[1][0]);
	EXPECT_TRUE(window.unlockedCharacterBlock->ActiveSelf());
	EXPECT_FALSE(window.existCharacterBlock->ActiveSelf());
	EXPECT_EQ(window.characterName->text, "Coo");
	EXPECT_EQ(Journal("af_character_unlocked"), 1);
}

}  // namespace
