/*
 * Covers scene changes with the load screen, and beyond them the whole course of an endless run:
 * choosing the mode, being bombed, the results window and the return to the lobby. It also checks
 * that the match screen shows no dead controls and that a search waits for assets still
 * downloading. The tests share one world per fixture and move it forward with Step and Run, so
 * each expectation depends on the time passed since the last scene change or tap. Saved best times
 * and the chosen mode live outside the scenes and carry over between loads.
 */
#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AssetDownload.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/presentation/EndlessResults.h"
#include "services/LocalizationSystem.h"
#include "shell/SettingsWindow.h"
#include "ui/LoadingScreen.h"
#include "ui/PlayerInputController.h"
#include "ui/ReallyQuitWindow.h"
#include "ui/SceneLoader.h"
#include "ui/Window.h"

#include <set>
#include <string>
#include <vector>

using Game::SceneLoader;

namespace {

class SceneLoaderTest : public GameTest::ShellWorld {
protected:
	int Count(const std::string &name) const
	{
		int n = 0;
		// Objects marked destroyed may still be listed, so each is checked before its name counts.
		for (const auto &object : world.Objects())
			n += !object->IsDestroyed() && object->Name() == name;
		return n;
	}
	// A bomb right on the endless runner: it is out in the next frames.
	void BombTheEndlessRunner()
	{
		// Needs a running endless match: the controller and its player are dereferenced without a
		// check.
		Game::EndlessController &endless = *Game::EndlessController::Instance();
		world.Instantiate(*world.GetResources().FindTemplate("Bomb"), endless.player->GetTransform().Position(), Engine::Quat::Identity());
	}
	std::string ScreenText() const
	{
		// Safe to call while no load screen exists; the result is then empty.
		Game::LoadingScreen *screen = Game::LoadingScreen::Instance();
		return screen && screen->textInformer ? screen->textInformer->text : std::string();
	}
};

TEST_F(SceneLoaderTest, TheSearchShowsThreeDifferentTextsThenPlayersFoundAndReleasesAtFourSeconds)
{
	LoadLobby();
	// Running the search twice shows that the first one left no state that disturbs the next.
	for (int search = 0; search < 2; ++search) {
		const double start = world.GetTime().time;
		SceneLoader::LoadSceneWithLoadScreen("Lobby");
		SceneLoader::LoadSceneWithLoadScreen("Game");  // dropped: a load is running
		EXPECT_EQ(Count("LoadScreen"), 1);
		std::set<std::string> shown;
		for (int second = 0; second < 3; ++second) {
			// The frame step lets the loader put up its text before it is read, and the Run below
			// fills up the second.
			world.Step(Frame);
			const std::string text = ScreenText();
			EXPECT_EQ(text.rfind("search_fun_text_0", 0), std::string::npos) << "shown as a key: " << text;
			shown.insert(text);
			Run(1.0 - Frame);
		}
		EXPECT_EQ(shown.size(), 3u);
		world.Step(Frame);
		EXPECT_EQ(ScreenText(), Game::LocalizationSystem::Localize("players_found"));
		EXPECT_TRUE(SceneLoader::IsLoading());
		EXPECT_EQ(SceneLoader::Instance().funTextArray.size(), 5u);
		while (SceneLoader::IsLoading())
			world.Step(Frame);
		// The clock started at the request, so this covers the three text seconds and the last one
		// with "players_found".
		EXPECT_NEAR(world.GetTime().time - start, 4.0, 2 * Frame);
		// Release and activation are separate: IsLoading is already false before this frame makes
		// the scene active.
		world.Step(Frame);
		// The lobby was loaded again (not the dropped "Game"), and it removed the load screen.
		EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
		world.Step(Frame);
		EXPECT_EQ(Count("LoadScreen"), 0);
	}
	EXPECT_EQ(Logged("LOAD SCREEN ACTIVE"), 2);
	EXPECT_EQ(Logged("LOAD SCREEN DESTROYED"), 2);
}

TEST_F(SceneLoaderTest, ASlowSceneActivatesWhenReadyAfterTheSearchEnded)
{
	LoadLobby();
	// The load takes longer than the search, so the two ends can be told apart: nothing is active
	// at 4.1 seconds, the match is at 6.1.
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

TEST_F(SceneLoaderTest, TheLobbyReturnShowsItsTextForOneSecond)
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
	// Guards the loop above, which would check nothing if no node matched.
	EXPECT_EQ(backgrounds, 1);
	Run(1.0);
	world.Step(Frame);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
}

TEST_F(SceneLoaderTest, BackKeyClosesAWindowThenAsksToQuitTheGame)
{
	Game::LobbyController &lobby = LoadLobby();
	lobby.ShowSettingsMenu();
	Run(0.5);
	ASSERT_NE(Game::SettingsWindow::Instance(), nullptr);
	world.GetInput().QueueBackKey();
	// Time for the window to go away, so that the next key press finds none to close and asks to
	// quit.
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

TEST_F(SceneLoaderTest, BackKeyInAMatchLeavesItThroughTheLobbyReturn)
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
	// The return screen holds for one second; the extra tenth covers the scene change.
	Run(1.1);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	EXPECT_FALSE(Data().isRestartWindowOpened);
	EXPECT_FALSE(world.QuitRequested());
}

TEST_F(SceneLoaderTest, TheInGameQuitControlAsksAndHoldsTheRunnerUntilCancelled)
{
	LoadGame();
	Run(1.0);
	Tap("RetryButton");
	Run(0.5);
	auto *question = world.FindObjectOfType<Game::ReallyQuitWindow>();
	ASSERT_NE(question, nullptr);
	EXPECT_EQ(question->tipText->text, Game::LocalizationSystem::Localize("sure_quit"));
	// While this flag is set the runner is held, so No must clear it without leaving the match.
	EXPECT_TRUE(Data().isRestartWindowOpened);
	Tap("NoButton");
	Run(0.1);
	EXPECT_EQ(world.FindObjectOfType<Game::ReallyQuitWindow>(), nullptr);
	EXPECT_FALSE(Data().isRestartWindowOpened);
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
}

TEST_F(SceneLoaderTest, EndlessTakesTheSearchScreenAwayEndsOnItsTimeAndTheLobbyKeepsTheMode)
{
	Game::LobbyController &lobby = LoadLobby();
	// Known amounts, so that the end of the test can show that the run changed neither.
	Data().SetTotalScore(300);
	Data().SetCurrentCoins(150);
	Run(2.0);
	Tap("ModeNext");
	ASSERT_EQ(lobby.currentMode, Game::GameMode::Endless);
	Tap("PlayButton");
	// The search takes four seconds, and the half second after it lets the match set itself up.
	Run(4.5);
	ASSERT_EQ(world.Scenes().ActiveName(), "Game");
	ASSERT_NE(Game::EndlessController::Instance(), nullptr);
	// Nothing of the search is left over the run.
	EXPECT_EQ(Game::LoadingScreen::Instance(), nullptr);
	EXPECT_EQ(Count("LoadScreen"), 0);
	Run(1.0);
	BombTheEndlessRunner();
	Run(0.5);
	ASSERT_TRUE(Game::EndlessController::Instance()->IsOver());
	// The bomb fell 2.2 seconds ago by now and the window must not be there yet; after the next
	// 0.2 it must be. The two checks bracket the delay between the end of the run and its results.
	Run(1.7);
	EXPECT_EQ(Game::EndlessResults::Instance(), nullptr);
	Run(0.2);
	Game::EndlessResults *end = Game::EndlessResults::Instance();
	ASSERT_NE(end, nullptr);
	EXPECT_EQ(end->survivedText->text, "0:01");
	// The continue grows in a moment later, so that a tap meant for the runner does not skip the screen.
	EXPECT_EQ(Game::EndlessResults::ShownContinueButton(), nullptr);
	// The button is looked up before the tap because it appears only some time after the window.
	Run(1.4);
	ASSERT_NE(Game::EndlessResults::ShownContinueButton(), nullptr);
	Tap("ContinueButton");
	// Covers closing the results and the return through the load screen.
	Run(2.2);
	ASSERT_EQ(world.Scenes().ActiveName(), "Lobby");
	EXPECT_EQ(Count("LoadScreen"), 0);
	ASSERT_NE(Game::LobbyController::Instance(), nullptr);
	// Read from the new lobby's controller; the pointer taken before the match belongs to the old
	// scene.
	EXPECT_EQ(Game::LobbyController::Instance()->currentMode, Game::GameMode::Endless);
	// The mode keeps no score: nothing was banked.
	EXPECT_FLOAT_EQ(Data().TotalScore(), 300);
	EXPECT_EQ(Data().CurrentCoins(), 150);
}

TEST_F(SceneLoaderTest, TheEndOfAnEndlessRunShowsTheBestTimeAndKeepsANewOne)
{
	// With a best of 0, a run of two seconds sets a record and is shown as its own best. With 100
	// the old best stays and reads 1:40, as 100 seconds are one minute and 40. The two cases also
	// leave by different ways, the button and the back key.
	const struct {
		double best;
		const char *bestText;
		bool newBest;
		bool backKey;
	} cases[] = {{0, "0:02", true, false}, {100, "1:40", false, true}};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.best);
		// Stored before the match loads, and it replaces the record kept by the previous case.
		Game::SaveManagerSafe::Add(Game::EndlessController::BestTimeKey, c.best);
		// Setting the mode directly skips the lobby and its search.
		Data().currentMode = Game::GameMode::Endless;
		LoadGame();
		Run(2.0);
		BombTheEndlessRunner();
		// Longer than the delay before the results window, which appears within 2.4 seconds of the
		// bomb.
		Run(3.0);
		Game::EndlessResults *end = Game::EndlessResults::Instance();
		ASSERT_NE(end, nullptr);
		EXPECT_EQ(end->survivedText->text, "0:02");
		EXPECT_EQ(end->bestText->text, c.bestText);
		EXPECT_EQ(end->newRecord->ActiveSelf(), c.newBest);
		// The fallback of -1 cannot be mistaken for either kept time.
		const double kept = Game::SaveManagerSafe::GetValue<double>(Game::EndlessController::BestTimeKey, -1);
		if (c.newBest)
			EXPECT_DOUBLE_EQ(kept, Game::EndlessController::Instance()->SurvivedSeconds());
		else
			EXPECT_EQ(kept, c.best);
		// The back key closes the window, and a closed end window goes back all the same.
		if (c.backKey) {
			world.GetInput().QueueBackKey();
			world.Step(Frame);
		} else {
			// The continue button is not there at once, so the tap has to wait for it.
			Run(1.0);
			Tap("ContinueButton");
		}
		Run(2.2);
		EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
		// The back key was used up by the results window and must not also raise the quit
		// question.
		EXPECT_EQ(world.FindObjectOfType<Game::ReallyQuitWindow>(), nullptr);
	}
}

TEST_F(SceneLoaderTest, EveryPictureOfAControlOnTheMatchScreenDoesSomething)
{
	for (const Game::GameMode mode : {Game::GameMode::PvE, Game::GameMode::Endless}) {
		SCOPED_TRACE(static_cast<int>(mode));
		Data().currentMode = mode;
		LoadGame();
		Run(1.0);
		int controls = 0;
		for (const auto &object : world.Objects()) {
			// Fetched before the checks, so it may be null; objects without a picture are skipped
			// just below.
			const auto *image = object->GetComponent<Engine::Image>();
			if (object->IsDestroyed() || !object->ActiveInHierarchy() || !image)
				continue;
			// The round icons and the buttons of the atlas are drawn as things to tap.
			if (image->sprite.rfind("Button_", 0) != 0 && image->sprite.rfind("Icon_", 0) != 0)
				continue;
			const auto *button = object->GetComponent<Engine::Button>();
			// The null test comes first, so a picture without a button fails the expectation
			// instead of crashing. A button that nobody listens to fails too.
			EXPECT_TRUE(button && button->IsInteractable() && button->onClick.ListenerCount() > 0) << object->Name() << " shows " << image->sprite;
			++controls;
		}
		// The leave control, drawn as leaving.
		EXPECT_EQ(controls, 1);
		ASSERT_NE(Find("RetryButton"), nullptr);
		EXPECT_EQ(Find("RetryButton")->GetComponent<Engine::Image>()->sprite, "Button_leave");
	}
}

// With part of the assets still downloading, the search goes on with its texts (none twice in a row,
// none shown as a key) and lets the match start only once they are in, after "players_found".
TEST_F(SceneLoaderTest, TheSearchWaitsWithItsTextsUntilTheAssetsAreIn)
{
	LoadLobby();
	// Set before the search starts, so that the wait applies from its beginning.
	Engine::AssetDownload::Of(world).SetPending();
	SceneLoader::LoadSceneWithLoadScreen("Game");
	world.Step(Frame);
	// The load screen's text at the middle of each second.
	std::vector<std::string> texts;
	// Twelve seconds are three times a normal search. Only five texts exist, so they must repeat,
	// and just neighbouring ones are compared.
	for (int second = 0; second < 12; ++second) {
		Run(0.5);
		texts.push_back(ScreenText());
		Run(0.5);
	}
	const std::string found = Game::LocalizationSystem::Localize("players_found");
	for (std::size_t i = 0; i < texts.size(); ++i) {
		EXPECT_NE(texts[i], found) << "second " << i;
		EXPECT_EQ(texts[i].rfind("search_fun_text_0", 0), std::string::npos) << "shown as a key: " << texts[i];
		// The first text has no predecessor to compare with.
		if (i > 0) {
			EXPECT_NE(texts[i], texts[i - 1]) << "second " << i;
		}
	}
	EXPECT_TRUE(SceneLoader::IsLoading());
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	// The wait is logged once, not on every frame or second that it lasts.
	EXPECT_EQ(Logged("The search waits for the rest of the download"), 1);

	Engine::AssetDownload::Of(world).SetReady();
	// One second is enough for the text on show to give way to "players_found".
	Run(1.0);
	EXPECT_EQ(ScreenText(), found);
	const double ready = world.GetTime().time;
	// The limit of five seconds keeps a search that never ends from hanging the test; the check
	// after the loop then fails.
	while (SceneLoader::IsLoading() && world.GetTime().time - ready < 5)
		world.Step(Frame);
	EXPECT_FALSE(SceneLoader::IsLoading());
	// The target of 1.0 with a tolerance of 1.0 plus two frames accepts a release up to about two
	// seconds after this point, since it need not fall on a whole second.
	EXPECT_NEAR(world.GetTime().time - ready, 1.0, 1.0 + 2 * Frame);
	world.Step(Frame);
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
	// The next search draws from all five texts again.
	EXPECT_EQ(SceneLoader::Instance().funTextArray.size(), 5u);
}

}  // namespace
