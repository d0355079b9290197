// The match's record of deaths, played through the session: in order, each runner once, the winner never,
// the player's runner exactly when it lost, and an endless run's one death by a trap or a bomb.
#include "tests/integration/Career.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using IntegrationTest::PlayCareer;
using Sim::GameSession;

TEST(RunnerDeath, TheDeathsOfAMatchAgreeWithItsOutcome)
{
	for (const char *preset : {"novice", "perfect"})
		for (const GameSession::MatchResult &r : PlayCareer(preset, 5, 4)) {
			SCOPED_TRACE(std::string(preset) + " match " + std::to_string(r.match));
			ASSERT_TRUE(r.decided);
			double last = 0;
			std::vector<int> dead;
			for (const Game::RunnerDeath &d : r.deaths) {
				EXPECT_GE(d.seconds, last);
				last = d.seconds;
				EXPECT_GE(d.speedFactor, 1.0f);
				EXPECT_LE(d.speedFactor, Game::BaseController::MaxAcceleration);
				EXPECT_TRUE(d.runner >= 0 && d.runner < r.runners);
				dead.push_back(d.runner);
			}
			std::sort(dead.begin(), dead.end());
			EXPECT_EQ(std::adjacent_find(dead.begin(), dead.end()), dead.end()) << "a runner died twice";
			// The player's runner is among the dead exactly when it did not win; the winner is not.
			EXPECT_EQ(std::count(dead.begin(), dead.end(), 0) == 1, r.place != 1);
			if (r.winnerRunner >= 0) {
				EXPECT_EQ(std::count(dead.begin(), dead.end(), r.winnerRunner), 0);
				EXPECT_EQ(static_cast<int>(r.deaths.size()), r.runners - 1);
			}
			EXPECT_EQ(static_cast<int>(r.bots.size()), r.runners - 1);
		}
	// An endless run ends with its one runner's death, by a trap or a bomb.
	for (const GameSession::MatchResult &r : PlayCareer("regular", 3, 2, Game::GameMode::Endless)) {
		ASSERT_EQ(r.deaths.size(), 1u);
		EXPECT_EQ(r.deaths[0].runner, 0);
		EXPECT_TRUE(r.deaths[0].cause == Game::RunnerDeath::Cause::Trap || r.deaths[0].cause == Game::RunnerDeath::Cause::Hazard);
	}
}

}  // namespace
