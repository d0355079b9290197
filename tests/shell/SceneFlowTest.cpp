/*
 * Follows the player between lobby and match: the search screen on the way in, the shorter return
 * screen on the way out, and the back key and quit question that lead there. Tests load a scene,
 * step the simulated time by frames or seconds, and then read the active scene, the load screen's
 * text and the SceneLoader state. Timing matters throughout, since a load releases its scene at a
 * set moment and the new scene removes the load screen some frames later.
 */
#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/match/ControllerPvE.h"
#include "services/LocalizationSystem.h"
#include "shell/SettingsWindow.h"
#include "ui/LoadingScreen.h"
#include "ui/PlayerInputController.h"
#include "ui/ReallyQuitWindow.h"
#include "ui/SceneLoader.h"
#include "ui/Window.h"

#include <set>

using Game::SceneLoader;

namespace {

class SceneFlowTest : public GameTest::ShellWorld {
protected:
	int Count(const std::string &name) const
	{
		int n = 0;
		// Destroyed objects can still be in the world's list, so they are left out of the count.
		for (const auto &object : world.Objects())
			n += !object->IsDestroyed() && object->Name() == name;
		return n;
	}
	std::string ScreenText() const
	{
		Game::LoadingScreen *screen = Game::LoadingScreen::Instance();
		// Gives an empty string when there is no load screen or it has no text object, so callers
		// need no null check.
		return screen && screen->textInformer ? screen->textInformer->text : std::string();
	}
};

TEST_F(SceneFlowTest, TheSearchShowsThreeDifferentTextsThenPlayersFoundAndReleasesAtFourSeconds)
{
	LoadLobby();
	// The second round shows that a search leaves the loader ready for another one.
	for (int search = 0; search < 2; ++search) {
		const double start = world.GetTime().time;
		SceneLoader::LoadSceneWithLoadScreen("Lobby");
		SceneLoader::LoadSceneWithLoadScreen("Game");  // dropped: a load is running
		EXPECT_EQ(Count("LoadScreen"), 1);
		std::set<std::string> shown;
		for (int second = 0; second < 3; ++second) {
			world.Step(Frame);
			const std::string text = ScreenText();
			// A text that still starts with its key was not translated; rfind with position 0
			// tests for a prefix.
			EXPECT_EQ(text.rfind("search_fun_text_0", 0), std::string::npos) << "shown as a key: " << text;
			shown.insert(text);
			// Together with the single frame above, each pass takes exactly one second, so one
			// text is sampled per second.
			Run(1.0 - Frame);
		}
		EXPECT_EQ(shown.size(), 3u);
		world.Step(Frame);
		EXPECT_EQ(ScreenText(), Game::LocalizationSystem::Localize("players_found"));
		EXPECT_TRUE(SceneLoader::IsLoading());
		// The search showed three texts, yet all five are in the array again for the next one.
		EXPECT_EQ(SceneLoader::Instance().funTextArray.size(), 5u);
		while (SceneLoader::IsLoading())
			world.Step(Frame);
		// Measured from the request: three seconds of texts, then one of "players_found", within
		// two frames.
		EXPECT_NEAR(world.GetTime().time - start, 4.0, 2 * Frame);
		world.Step(Frame);
		// The lobby was loaded again (not the dropped "Game"), and it removed the load screen.
		EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
		world.Step(Frame);
		EXPECT_EQ(Count("LoadScreen"), 0);
	}
	EXPECT_EQ(Logged("LOAD SCREEN ACTIVE"), 2);
	EXPECT_EQ(Logged("LOAD SCREEN DESTROYED"), 2);
}

TEST_F(SceneFlowTest, ASlowSceneActivatesWhenReadyAfterTheSearchEnded)
{
	LoadLobby();
	// Six seconds outlast the four of the search. At 4.1 the loader is done but the lobby is still
	// active; at 6.1 the match has taken over.
	world.Scenes().SetLoadTime(6);
	SceneLoader::LoadSceneWithLoadScreen("Game");
	Run(4.1);
	EXPECT_FALSE(SceneLoader::IsLoading());
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	Run(2.0);
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
	// The match removes the load screen once it has set itself up.
	Run(0.1);
	EXPECT_EQ(Count("LoadScreen"), 0);
}

TEST_F(SceneFlowTest, TheLobbyReturnShowsItsTextForOneSecond)
{
	// On a screen smaller than the reference, so that the interface is scaled.
	world.GetScreen().SetSize(540, 960);
	LoadGame();
	SceneLoader::QuitWithLoadScreen("Lobby");
	world.Step(Frame);
	EXPECT_EQ(ScreenText(), Game::LocalizationSystem::Localize("lobby_quit"));
	// The load screen's background covers the whole screen.
	world.GetUi().Update();
	const Engine::Object &screen = Game::LoadingScreen::Instance()->GetObject();
	int backgrounds = 0;
	for (const Engine::UiNode &node : world.GetUi().Nodes())
		if (node.object->Name() == "Background" && node.object->Parent() == &screen) {
			++backgrounds;
			EXPECT_NEAR(node.screen.x, 0, 0.5);
			EXPECT_NEAR(node.screen.y, 0, 0.5);
			EXPECT_NEAR(node.screen.width, 540, 0.5);
			EXPECT_NEAR(node.screen.height, 960, 0.5);
		}
	// Without this count, the loop would pass even if it found no background.
	EXPECT_EQ(backgrounds, 1);
	Run(1.0);
	world.Step(Frame);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
}

TEST_F(SceneFlowTest, BackKeyClosesAWindowThenAsksToQuitTheGame)
{
	Game::LobbyController &lobby = LoadLobby();
	lobby.ShowSettingsMenu();
	Run(0.5);
	ASSERT_NE(Game::SettingsWindow::Instance(), nullptr);
	world.GetInput().QueueBackKey();
	// The window needs a moment to close; the second key press must find none open, or it would
	// not reach the quit question.
	Run(0.1);
	EXPECT_EQ(Game::SettingsWindow::Instance(), nullptr);
	world.GetInput().QueueBackKey();
	Run(0.5);
	auto *question = world.FindObjectOfType<Game::ReallyQuitWindow>();
	ASSERT_NE(question, nullptr);
	EXPECT_EQ(question->tipText->text, Game::LocalizationSystem::Localize("quit_game_tip"));
	question->quitButton->Click();
	EXPECT_TRUE(world.QuitRequested());
}

TEST_F(SceneFlowTest, BackKeyInAMatchLeavesItThroughTheLobbyReturn)
{
	LoadGame();
	ASSERT_NE(world.FindObjectOfType<Game::PlayerInputController>(), nullptr);
	Run(1.0);
	world.GetInput().QueueBackKey();
	Run(0.5);
	auto *question = world.FindObjectOfType<Game::ReallyQuitWindow>();
	ASSERT_NE(question, nullptr);
	EXPECT_EQ(question->tipText->text, Game::LocalizationSystem::Localize("sure_quit"));
	Data().SetCurrentCoins(77);
	question->quitButton->Click();
	EXPECT_TRUE(SceneLoader::IsLoading());
	world.Step(Frame);
	EXPECT_EQ(ScreenText(), Game::LocalizationSystem::Localize("lobby_quit"));
	// Just over the one second that the return screen stays up.
	Run(1.1);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	// The quit question sets this flag in a match, and leaving must clear it for the next one.
	EXPECT_FALSE(Data().isRestartWindowOpened);
	EXPECT_FALSE(world.QuitRequested());
}

TEST_F(SceneFlowTest, TheInGameQuitControlAsksAndHoldsTheRunnerUntilCancelled)
{
	LoadGame();
	Run(1.0);
	Tap("RetryButton");
	Run(0.5);
	auto *question = world.FindObjectOfType<Game::ReallyQuitWindow>();
	ASSERT_NE(question, nullptr);
	EXPECT_EQ(question->tipText->text, Game::LocalizationSystem::Localize("sure_quit"));
	// The flag is the sign that the runner is held; cancelling must clear it and stay in the
	// match.
	EXPECT_TRUE(Data().isRestartWindowOpened);
	Tap("NoButton");
	Run(0.1);
	EXPECT_EQ(world.FindObjectOfType<Game::ReallyQuitWindow>(), nullptr);
	EXPECT_FALSE(Data().isRestartWindowOpened);
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
}

}  // namespace
