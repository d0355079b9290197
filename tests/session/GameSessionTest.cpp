/*
 * Plays matches in headless worlds and checks that they repeat, that the idle player stays down,
 * and that the phases and waits come to an end. A test builds a world over a temporary folder,
 * wraps it in a driver and gives both to a session. PlayMatch runs a match inside one call; with
 * StepFrame or Tick the test owns the loop and has to cap it itself.
 */
#include "session/GameSession.h"
#include "tests/game/GameWorld.h"

#include "platform/headless/HeadlessDriver.h"

#include <vector>

namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;
using Sim::GameSession;

// The world is declared before the driver and the session that refer to it, so it is destroyed
// after them.
GameSession::MatchResult PlayOne(const std::filesystem::path &data, std::uint64_t seed, GameSession::Player player)
{
	auto world = GameWorld::Make(data, seed, {}, nullptr);
	GameSession::Options options;
	options.player = player;
	options.maxMatchSeconds = 40;
	options.afterMatchSeconds = 0;
	Platform::HeadlessDriver driver(*world);
	GameSession session(*world, driver, options);
	return session.PlayMatch();
}

TEST(GameSession, TheSameSeedPlaysTheSameMatch)
{
	// Each run gets its own folder, so the second cannot start from data the first one saved.
	TempFolder first("first");
	TempFolder second("second");
	const GameSession::MatchResult a = PlayOne(first.path, 11, GameSession::Player::Auto);
	const GameSession::MatchResult b = PlayOne(second.path, 11, GameSession::Player::Auto);
	EXPECT_EQ(a.runners, 3);
	// A match that ended at once would make the comparisons below pass without proving much.
	EXPECT_GT(a.frames, 600u);
	EXPECT_EQ(a.place, b.place);
	EXPECT_EQ(a.score, b.score);
	EXPECT_EQ(a.killedList, b.killedList);
	// Times are compared without a tolerance: the same seed has to give the same value, not a
	// close one.
	EXPECT_EQ(a.seconds, b.seconds);
	EXPECT_EQ(a.frames, b.frames);
	EXPECT_EQ(a.decided, b.decided);
}

TEST(GameSession, TheIdlePlayerNeverJumps)
{
	TempFolder data;
	auto world = GameWorld::Make(data.path, 4, {}, nullptr);
	GameSession::Options options;
	options.player = GameSession::Player::Idle;
	Platform::HeadlessDriver driver(*world);
	GameSession session(*world, driver, options);
	session.BeginMatch();
	for (int frame = 0; frame < 60 * 12 && !session.MatchOver(); ++frame) {
		session.StepFrame();
		Game::ControllerPvE *match = Game::ControllerPvE::Instance();
		// The controller or its player may not exist yet in a frame; such frames are passed over.
		if (match && match->player) {
			ASSERT_EQ(match->player->GetComponent<Game::PlayerController>()->jumpCount, 0);
		}
	}
}

TEST(GameSession, AnOutsideLoopTicksOneFramePerCallThroughTheResultsContinue)
{
	TempFolder data;
	auto world = GameWorld::Make(data.path, 3, {}, nullptr);
	Platform::HeadlessDriver driver(*world);
	GameSession::Options options;
	options.afterMatchSeconds = 0.5;
	GameSession session(*world, driver, options);
	std::optional<GameSession::MatchResult> result;
	std::vector<GameSession::Phase> phases;
	for (int tick = 0; tick < 60 * 300 && !result; ++tick) {
		const std::uint64_t before = world->GetTime().frameCount;
		result = session.Tick();
		// One call is one frame, also on the ticks where the phase changes.
		ASSERT_EQ(world->GetTime().frameCount, before + 1);
		// Only changes are noted, so the list does not depend on how many frames a phase lasts.
		if (phases.empty() || phases.back() != session.CurrentPhase())
			phases.push_back(session.CurrentPhase());
	}
	ASSERT_TRUE(result);
	using P = GameSession::Phase;
	EXPECT_EQ(phases, (std::vector<P>{P::Lobby, P::Search, P::Playing, P::AfterMatch, P::Results, P::Returning, P::BetweenMatches}));
	EXPECT_TRUE(result->decided);
	EXPECT_TRUE(result->resultsShown);
	// The text shows twice the bonus, cut to a whole number: a bonus of 1.5 reads "x3".
	EXPECT_EQ(result->bonusText, "x" + std::to_string(static_cast<int>(result->bonus * 2)));
	EXPECT_EQ(session.CurrentPhase(), GameSession::Phase::BetweenMatches);
	// The next tick is in the lobby again, for the next match.
	session.Tick();
	EXPECT_EQ(session.CurrentPhase(), GameSession::Phase::Lobby);
	EXPECT_EQ(world->Scenes().ActiveName(), "Lobby");
}

TEST(GameSession, EveryWaitOfTheLoopEndsWithinItsFramesEvenWhenGameTimeStands)
{
	TempFolder data;
	auto world = GameWorld::Make(data.path, 2, {}, nullptr);
	// Frames of 0.01 s make 100 frames to a second, which is where the factor in the last check
	// comes from.
	Platform::HeadlessDriver driver(*world, 0.01f);
	GameSession::Options options;
	options.maxMatchSeconds = 2;
	options.afterMatchSeconds = 1;
	options.resultsSeconds = 1;
	// Straight into the match: the lobby's fade and the search screen run on game time, which stands.
	options.throughLobby = false;
	GameSession session(*world, driver, options);
	// A clock that stands still (time scale 0) must not hold the loop: the match is given up and the
	// waits after it end after their seconds' worth of frames.
	world->GetTime().timeScale = 0;
	std::optional<GameSession::MatchResult> result;
	int ticks = 0;
	// The cap turns a loop that never ends into a failed test instead of a hanging one.
	while (!result && ticks < 1000) {
		result = session.Tick();
		++ticks;
	}
	ASSERT_TRUE(result) << "still waiting after " << ticks << " frames";
	EXPECT_FALSE(result->decided);
	// The match may take 200 frames and the two waits 100 each, with 10 to spare for phase
	// changes: 410 at most.
	EXPECT_LE(ticks, (2 + 1 + 1) * 100 + 10);
}

}  // namespace
