// The automatic player's skills, played through the session: a lesser skill places worse over the same
// seed, and a skill replays under its seed.
#include "tests/integration/Career.h"

#include <numeric>
#include <vector>

namespace {

using IntegrationTest::PlayCareer;
using Sim::GameSession;

double MeanPlace(const std::vector<GameSession::MatchResult> &results)
{
	return std::accumulate(results.begin(), results.end(), 0.0, [](double sum, const GameSession::MatchResult &r) { return sum + r.place; }) /
		static_cast<double>(results.size());
}

TEST(Skill, ANovicePlacesWorseThanThePerfectPlayerOverTheSameSeed)
{
	const auto novice = PlayCareer("novice", 21, 10);
	const auto perfect = PlayCareer("perfect", 21, 10);
	EXPECT_GT(MeanPlace(novice), MeanPlace(perfect) + 0.5);
}

TEST(Skill, ASkillReplaysUnderItsSeed)
{
	const auto a = PlayCareer("regular", 8, 3);
	const auto b = PlayCareer("regular", 8, 3);
	ASSERT_EQ(a.size(), b.size());
	for (std::size_t i = 0; i < a.size(); ++i) {
		EXPECT_EQ(a[i].place, b[i].place);
		EXPECT_EQ(a[i].frames, b[i].frames);
		EXPECT_EQ(a[i].killedList, b[i].killedList);
	}
}

}  // namespace
