/*
 * Drives the rating prompt through the lobby and checks when it appears, what each answer stores
 * and whether the store opens. The fixture fixes the clock, sets one unlocked character and turns
 * the prompt on; LobbyAsks then loads the lobby and waits for the window that Question looks up.
 * Answers persist through SaveManagerSafe, so a later LobbyAsks in the same test is governed by
 * the earlier ones.
 */
#include "RatePromptWorld.h"

#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"
#include "shell/RateAppWindow.h"
#include "shell/RateManager.h"
#include "ui/Hyperlinks.h"
#include "ui/SceneLoader.h"

#include <functional>

namespace {

using RateManagerTest = RatePromptWorld;

TEST_F(RateManagerTest, TheThreeAnswers)
{
	struct Case {
		std::function<void(Game::RateAppWindow &)> answer;
		bool stop;
		bool offeredToday;
		bool opensStore;
	};
	const Case cases[] = {
		{[](Game::RateAppWindow &w) { w.ProceedToStore(); }, true, false, true},
		{[](Game::RateAppWindow &w) { w.RemindLater(); }, false, true, false},
		{[](Game::RateAppWindow &w) { w.RemindNever(); }, true, false, false},
		{[](Game::RateAppWindow &w) { w.ClosePanel(); }, false, false, false},
	};
	for (const Case &c : cases) {
		// Saved answers outlive a pass of the loop; without the removal, the previous case could
		// suppress the question asserted below.
		Game::SaveManagerSafe::Remove(Game::RateManager::StopOfferingKey);
		Game::SaveManagerSafe::Remove(Game::RateManager::OfferedAtKey);
		// The list of opened addresses grows across the cases, so its growth is compared, not its
		// size.
		const std::size_t opened = Opened().size();
		ASSERT_TRUE(LobbyAsks());
		c.answer(*Question());
		Run(0.1);
		EXPECT_EQ(Question(), nullptr);
		EXPECT_EQ(Game::SaveManagerSafe::GetValue<bool>(Game::RateManager::StopOfferingKey, false), c.stop);
		const auto offered = Game::SaveManagerSafe::GetValue<Engine::LocalDateTime>(Game::RateManager::OfferedAtKey, {});
		EXPECT_EQ(offered.ticks == Game::RateAppWindow::Today().ticks, c.offeredToday);
		EXPECT_EQ(Opened().size(), opened + (c.opensStore ? 1 : 0));
		if (c.opensStore) {
			EXPECT_EQ(Opened().back(), Game::LinkOpener::Get().storeLink);
		}
		// Dismissed without an answer, the question comes back at the next lobby start.
		EXPECT_EQ(LobbyAsks(), !c.stop && !c.offeredToday);
	}
}

TEST_F(RateManagerTest, RemindLaterAsksAgainOnTheNextDayOnly)
{
	ASSERT_TRUE(LobbyAsks());
	Question()->RemindLater();
	EXPECT_FALSE(LobbyAsks());
	// The clock starts at 10:00, so 13 hours reach 23:00 of the same day and two more reach 01:00
	// of the next.
	world.GetClock().Advance(13 * 3600);
	EXPECT_FALSE(LobbyAsks());
	world.GetClock().Advance(2 * 3600);
	EXPECT_TRUE(LobbyAsks());
}

TEST_F(RateManagerTest, NoCharacterBeyondTheFirstNeverAsks)
{
	Data().charactersUnlocked = 0;
	EXPECT_FALSE(LobbyAsks());
}

TEST_F(RateManagerTest, PlayIsHeldOnlyUntilTheQuestionOpens)
{
	Game::LobbyController &lobby = LoadLobby();
	// 1.6 seconds fall inside the prompt's delay; the 0.5 added below pass it.
	Run(1.6);
	EXPECT_TRUE(lobby.rateAppRequestIncoming);
	lobby.Play();
	EXPECT_FALSE(Game::SceneLoader::IsLoading());
	Run(0.5);
	ASSERT_NE(Question(), nullptr);
	lobby.Play();
	EXPECT_TRUE(Game::SceneLoader::IsLoading());
}

}  // namespace
