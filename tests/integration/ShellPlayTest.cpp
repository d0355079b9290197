// Headless play through the shell: lobby, search, match, results, lobby; windows answered; every match
// banked.
#include "tests/game/GameWorld.h"
#include "tests/session/SessionRun.h"

#include "content/Economy.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/CharacterInfoWindow.h"
#include "session/GameSession.h"
#include "session/InputScript.h"
#include "shell/LobbyController.h"

#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;
using Sim::GameSession;

TEST(ShellPlay, AMatchThatUnlocksACharacterIsBankedInFull)
{
	TempFolder data;
	GameSession::Options options;
	options.maxMatchSeconds = 900;
	Session run(data.path, 3, options);
	Game::DataController &hub = run.Data();
	// The starting total is part of the sum expected at the end: a final score of 50 counts twice
	// and gives 390 + 2 * 50 = 490.
	hub.SetTotalScore(390);
	// A streak already under way tells both outcomes apart: a win must bring it to 0, any other
	// place to 2 + 1 = 3.
	hub.losingStreak = 2;
	// Had before, so that the lobby the match returns to pays no gift.
	hub.haveFreeGift = true;
	bool collectionSeen = false;
	std::optional<GameSession::MatchResult> result;
	// At most 72000 ticks, so a session that gets stuck fails the assertion after the loop instead
	// of hanging the run.
	for (int tick = 0; tick < 60 * 1200 && !result; ++tick) {
		result = run.session.Tick();
		// Looked for after each tick and remembered, because the window may open and close long
		// before the checks, which expect it to be gone.
		collectionSeen |= run.world->FindObjectOfType<Game::CharacterInfoWindow>() != nullptr;
	}
	ASSERT_TRUE(result);
	// The lobby's videos and purchases come before the match: it pays from its starting balance.
	const int coinsAfterMatch = hub.CurrentCoins();
	// Whether it opened over the results or in the lobby, the window is closed before the next match.
	while (run.session.CurrentPhase() != GameSession::Phase::Search && run.world->GetTime().time < 2000) {
		// The tick's return value is dropped here: the phase ends this loop, with the world's
		// clock as the limit.
		run.session.Tick();
		collectionSeen |= run.world->FindObjectOfType<Game::CharacterInfoWindow>() != nullptr;
	}
	EXPECT_EQ(run.world->FindObjectOfType<Game::CharacterInfoWindow>(), nullptr);
	ASSERT_TRUE(result->decided);
	ASSERT_TRUE(result->resultsShown);
	EXPECT_TRUE(collectionSeen);
	EXPECT_EQ(hub.charactersUnlocked, 1);
	EXPECT_FLOAT_EQ(hub.TotalScore(), 390 + 2 * result->finalScore);
	EXPECT_EQ(coinsAfterMatch, result->coinsAtStart + Game::Economy::Of(*run.world).BankedCoins(result->bonus));
	EXPECT_EQ(hub.losingStreak, result->place == 1 ? 0 : 3);
}

TEST(ShellPlay, EndlessRunsFollowOneAnotherThroughTheLobbyAfterAMatchAgainstBots)
{
	TempFolder data;
	GameSession::Options options;
	options.maxMatchSeconds = 900;
	Session run(data.path, 4, options);
	const GameSession::MatchResult first = run.session.PlayMatch();
	ASSERT_TRUE(first.decided);
	ASSERT_TRUE(first.problem.empty()) << first.problem;
	// A decided match leaves its flags behind; the endless runner that follows still takes every tap.
	run.session.SetMode(Game::GameMode::Endless);
	const float total = run.Data().TotalScore();
	double best = 0;
	// The match against bots was number 1, so the endless runs are expected to carry the count on
	// as 2, 3 and 4.
	for (int k = 2; k <= 4; ++k) {
		SCOPED_TRACE(k);
		int jumps = 0;
		std::optional<GameSession::MatchResult> result;
		while (!result && run.world->GetTime().time < 3000) {
			result = run.session.Tick();
			// The controller is looked up afresh each tick, since it or its player may be absent.
			// The highest jump count is kept because the lobby is the active scene again by the
			// time the result is checked.
			if (Game::EndlessController *endless = Game::EndlessController::Instance(); endless && endless->player)
				jumps = std::max(jumps, endless->player->GetComponent<Game::PlayerController>()->jumpCount);
		}
		ASSERT_TRUE(result);
		EXPECT_TRUE(result->problem.empty()) << result->problem;
		EXPECT_EQ(result->match, k);
		EXPECT_EQ(result->mode, "endless");
		EXPECT_TRUE(result->decided);
		EXPECT_TRUE(result->endShown);
		EXPECT_GT(jumps, 0);
		// The best is raised before the comparisons, so a run that sets the record equals it. Runs
		// of 30, 20 and 40 seconds would give bests of 30, 30 and 40, with the first and third
		// marked as new.
		best = std::max(best, result->seconds);
		EXPECT_DOUBLE_EQ(result->bestSeconds, best);
		EXPECT_EQ(result->newBest, result->seconds == best);
		EXPECT_EQ(run.world->Scenes().ActiveName(), "Lobby");
		ASSERT_NE(Game::LobbyController::Instance(), nullptr);
		EXPECT_EQ(Game::LobbyController::Instance()->currentMode, Game::GameMode::Endless);
		// Nothing is banked, and no coins are paid, by an endless run.
		EXPECT_FLOAT_EQ(run.Data().TotalScore(), total);
		EXPECT_EQ(result->coinsAtEnd, result->coinsAtStart);
	}
	EXPECT_EQ(run.world->GetLog().Count("could not", Engine::Log::Level::Warning), 0);
}

TEST(ShellPlay, ALobbyThatNeverStartsAMatchIsReportedAsAProblem)
{
	TempFolder data;
	GameSession::Options options;
	// Far below the 100 seconds the loop allows, so the session's own limit has time to produce
	// the result first.
	options.screenSeconds = 20;
	Session run(data.path, 4, options);
	std::optional<GameSession::MatchResult> result;
	while (!result && run.world->GetTime().time < 100) {
		// The removal follows each tick, so a play button created by a later tick goes as well.
		result = run.session.Tick();
		// No play control: a lobby nobody can leave.
		for (const auto &object : run.world->Objects())
			if (object->Name() == "PlayButton" && !object->IsDestroyed())
				run.world->Destroy(*object);
	}
	ASSERT_TRUE(result);
	// No match was begun, so the result carries 0 rather than a match's number.
	EXPECT_EQ(result->match, 0);
	EXPECT_EQ(result->problem, "The session could not start a match from the lobby");
}

TEST(ShellPlay, TheMenusAreWorkedByWhatTheRecordsBindNotByObjectNames)
{
	TempFolder data;
	TempFolder assets("assets");
	TestSupport::CopyAssets(assets.path, {"Localization", "records", "MockPlayerInfo", "Sprites"});
	const auto lobby = assets.path / "Layouts" / "LobbyCanvas.json";
	std::string record;
	{
		// The inner block closes the reading stream before the same file is opened for writing.
		std::ifstream in(lobby);
		record.assign(std::istreambuf_iterator<char>(in), {});
	}
	for (const auto &[from, to] : {std::pair{"\"PlayButton\"", "\"Start\""}, std::pair{"\"ModeNext\"", "\"Forward\""}}) {
		// The quotes are part of the search, so only the whole name matches and not a longer one
		// containing it. The assertion stops the test if the layout no longer has the name, as
		// nothing would then be renamed.
		const std::size_t at = record.find(from);
		ASSERT_NE(at, std::string::npos) << from;
		record.replace(at, std::string(from).size(), to);
	}
	// The unnamed stream is destroyed at the end of this statement, which puts the whole record on
	// disk before the session is created.
	std::ofstream(lobby) << record;
	GameSession::Options options;
	// Endless rather than the match against bots, so that the renamed mode control is needed as
	// well as the renamed play control.
	options.mode = Game::GameMode::Endless;
	options.maxMatchSeconds = 900;
	Session run(data.path, 5, options, assets.path);
	const GameSession::MatchResult result = run.session.PlayMatch();
	EXPECT_EQ(result.mode, "endless");
	EXPECT_TRUE(result.decided);
	EXPECT_EQ(run.world->GetLog().Count("could not", Engine::Log::Level::Warning), 0);
}

TEST(ShellPlay, TheIdlePlayerWorksTheMenusButNeverJumps)
{
	TempFolder data;
	GameSession::Options options;
	options.player = GameSession::Player::Idle;
	options.maxMatchSeconds = 900;
	Session run(data.path, 4, options);
	std::optional<GameSession::MatchResult> result;
	for (int tick = 0; tick < 60 * 1200 && !result; ++tick) {
		result = run.session.Tick();
		if (Game::ControllerPvE *match = Game::ControllerPvE::Instance(); match && match->player) {
			// Asserted on every tick that has a player, not once at the end, when the lobby is
			// back.
			ASSERT_EQ(match->player->GetComponent<Game::PlayerController>()->jumpCount, 0);
		}
	}
	ASSERT_TRUE(result);
	// With no jump from the player, the match must still come to a decision and show its results.
	EXPECT_TRUE(result->decided);
	EXPECT_TRUE(result->resultsShown);
	EXPECT_EQ(run.world->Scenes().ActiveName(), "Lobby");
}

TEST(ShellPlay, AMatchGivenUpIsLeftThroughTheQuitQuestion)
{
	TempFolder data;
	GameSession::Options options;
	// Meant to run out while the match is still undecided, so that the session has to leave it
	// early.
	options.maxMatchSeconds = 15;
	Session run(data.path, 6, options);
	// Taken before the match, to show afterwards that an abandoned one adds nothing to the total.
	const float total = run.Data().TotalScore();
	const GameSession::MatchResult result = run.session.PlayMatch();
	EXPECT_FALSE(result.decided);
	EXPECT_FALSE(result.resultsShown);
	EXPECT_EQ(run.world->Scenes().ActiveName(), "Lobby");
	EXPECT_FLOAT_EQ(run.Data().TotalScore(), total);
	// The question must not be left marked as open once the lobby is back.
	EXPECT_FALSE(run.Data().isRestartWindowOpened);
	EXPECT_EQ(run.world->GetLog().Count("could not", Engine::Log::Level::Warning), 0);
}

}  // namespace
