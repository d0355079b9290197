// The game executable: parses the options and plays matches headless (a window comes later), one JSON
// line per match and a summary line at the end.
#include "app/PlayOptions.h"
#include "data/DataController.h"
#include "data/DataFolderLock.h"
#include "data/SaveManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameSession.h"
#include "game/match/ControllerPvE.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/Debriefing.h"
#include "progression/PresentationContent.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
double Millis(double seconds)
{
	return std::round(seconds * 1000.0) / 1000.0;
}

void PrintLine(const nlohmann::ordered_json &line)
{
	std::fputs((line.dump() + "\n").c_str(), stdout);
	std::fflush(stdout);
}

// What the results window showed when the player pressed continue.
struct ResultsSeen {
	bool shown = false;
	float finalScore = 0;
	std::string bonusText;
	std::string scoreText;
};

// Plays on until the results window's continue button has grown in, taps it where it is on the screen
// (through the input, as a finger would) and waits until the window took the press and banked the rest.
ResultsSeen ContinueFromResults(Engine::World &world, Game::GameSession &session, double maxSeconds)
{
	ResultsSeen seen;
	const double until = world.GetTime().time + maxSeconds;
	while (!Game::Debriefing::ShownContinueButton() && world.GetTime().time < until && !world.QuitRequested())
		session.StepFrame();
	Engine::Button *button = Game::Debriefing::ShownContinueButton();
	Game::Debriefing *results = Game::Debriefing::Instance();
	if (!button || !results)
		return seen;
	seen.shown = true;
	seen.finalScore = results->FinalScore();
	Engine::Handle<Game::Debriefing> window(results);
	session.Driver().Tap(Engine::RectTransform::Of(button->GetObject()).ScreenCenter());
	for (int frame = 0; frame < 10 && Game::Debriefing::ShownContinueButton(); ++frame)
		session.StepFrame();
	if (Game::Debriefing *ended = window.Get()) {
		seen.bonusText = ended->resultBonus ? ended->resultBonus->text : std::string();
		seen.scoreText = ended->resultDistance ? ended->resultDistance->text : std::string();
	}
	return seen;
}
}  // namespace

int main(int argc, char **argv)
{
	std::vector<std::string> args(argv + 1, argv + argc);
	std::string error;
	const auto options = App::PlayOptions::Parse(args, error);
	if (!options) {
		std::fprintf(stderr, "orbit_runners: %s (see --help)\n", error.c_str());
		return 2;
	}
	if (options->help) {
		std::fputs(App::PlayOptions::Usage().c_str(), stdout);
		return 0;
	}
	// No window backend exists yet: every run is a headless one.
	if (!options->headless)
		std::fprintf(stderr, "orbit_runners: no window in this build; playing headless\n");

	const auto wallStart = std::chrono::steady_clock::now();
	Engine::WorldOptions worldOptions;
	worldOptions.seed = options->seed;
	worldOptions.dataDir = options->dataDir;
	Engine::World world(worldOptions);
	// One running game per data folder, and never over a settings file that cannot be read.
	const Game::DataFolderLock folderLock(world.DataDir());
	if (!folderLock.Held()) {
		std::fprintf(stderr, "orbit_runners: %s\n", folderLock.Problem().c_str());
		return 1;
	}
	if (const auto problem = Game::SaveManager::Unusable()) {
		std::fprintf(stderr, "orbit_runners: %s; not starting, so that the saved progress stays as it is\n", problem->c_str());
		return 1;
	}

	Game::GameSession::Options sessionOptions;
	sessionOptions.mode = options->mode;
	sessionOptions.player = options->autoPlayer ? Game::GameSession::Player::Auto : Game::GameSession::Player::Idle;
	sessionOptions.frameTime = options->frameTime;
	if (options->frames > 0)
		sessionOptions.maxMatchSeconds = options->frames * static_cast<double>(options->frameTime);
	Game::GameSession session(world, sessionOptions);
	// The match screen's scoreboard and banners, the results window and its progress bar.
	Game::PresentationContent::AddToGameScene(world);
	Game::DataController &data = Game::DataController::Instance();

	int placeSum = 0;
	int wins = 0;
	double gameSeconds = 0;
	for (int m = 0; m < options->matches && !world.QuitRequested(); ++m) {
		const int coinsBefore = data.CurrentCoins();
		const Game::GameSession::MatchResult result = session.PlayMatch();
		// A PvE match ends on the results window: its continue banks the rest and the next match follows.
		ResultsSeen results;
		if (Game::ControllerPvE::Instance())
			results = ContinueFromResults(world, session, 30);
		nlohmann::ordered_json line;
		line["match"] = result.match;
		line["mode"] = result.mode;
		line["runners"] = result.runners;
		line["place"] = result.place;
		line["score"] = result.score;
		line["bonus"] = result.bonus;
		line["kills"] = result.kills;
		line["killedList"] = result.killedList;
		line["winner"] = result.winner;
		line["seconds"] = Millis(result.seconds);
		line["decided"] = result.decided;
		if (results.shown) {
			line["finalScore"] = results.finalScore;
			line["coins"] = data.CurrentCoins() - coinsBefore;
		} else {
			line["finalScore"] = nullptr;
			line["coins"] = 0;
		}
		line["totalScore"] = data.TotalScore();
		line["currentCoins"] = data.CurrentCoins();
		line["charactersUnlocked"] = data.charactersUnlocked;
		line["highscore"] = data.highscore;
		line["losingStreak"] = data.losingStreak;
		line["bonusText"] = results.shown ? nlohmann::ordered_json(results.bonusText) : nlohmann::ordered_json(nullptr);
		line["scoreText"] = results.shown ? nlohmann::ordered_json(results.scoreText) : nlohmann::ordered_json(nullptr);
		PrintLine(line);
		placeSum += result.place;
		if (result.mode != "endless" && result.place == 1)
			++wins;
		gameSeconds += result.seconds;
	}
	world.Quit();

	const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
	nlohmann::ordered_json summary;
	summary["matches"] = options->matches;
	summary["mean_place"] = Millis(static_cast<double>(placeSum) / options->matches);
	summary["wins"] = wins;
	summary["game_seconds"] = Millis(gameSeconds);
	summary["wall_seconds"] = Millis(wall);
	PrintLine({{"summary", summary}});
	return 0;
}
