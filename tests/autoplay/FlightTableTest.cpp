// The automatic player's picture of a jump against the runner itself.
#include "tests/game/match/RunnerFixture.h"

#include "autoplay/FlightTable.h"

#include <ostream>
#include <string>
#include <vector>

using namespace RunnerTest;

namespace {

struct Pace {
	const char *name;
	float frameTime;
	float speed;
};

void PrintTo(const Pace &p, std::ostream *out)
{
	*out << p.name;
}

class FlightTable : public MatchFixture, public ::testing::WithParamInterface<Pace> {
protected:
	PlayerController *runner = nullptr;

	void SetUp() override
	{
		frame = GetParam().frameTime;
		Data().isTimelineFinished = true;
		runner = &MakeRunner(false);
		runner->speed = GetParam().speed;
		Step();
	}

	// The runner's height at the end of each frame from the press frame until a few frames after it
	// is down again, the finger lifting releaseAfter frames after the press.
	std::vector<float> Fly(int releaseAfter, int frames)
	{
		std::vector<float> heights;
		Press();
		for (int j = 0; j < frames; ++j) {
			if (j == releaseAfter)
				Release();
			Step();
			heights.push_back(Height(*runner));
		}
		if (releaseAfter >= frames)
			Release();
		// Whatever is left of the jump, so that the next one starts from the ground.
		EXPECT_TRUE(StepUntil([&] { return Height(*runner) == 0 && runner->jumpCount == 0; }, 2000));
		Step(3);
		return heights;
	}
};

}  // namespace

// For every frame at which the finger can let go, the table knows the runner's height frame by frame
// and the frame it lands, at each frame time and time factor.
TEST_P(FlightTable, KnowsTheRunnersHeightEveryFrame)
{
	const Pace pace = GetParam();
	const Sim::FlightTable table(pace.frameTime, {runner->speed, runner->slowFallingSpeed, runner->fastFallingSpeed, runner->JumpHeight()});
	ASSERT_GT(table.GlideStart(), 3);
	int mismatches = 0;
	for (int release = 1; release <= table.HoldToGround(); ++release) {
		const int landing = table.Landing(release);
		const std::vector<float> flown = Fly(release, landing + 3);
		for (int j = 0; j < static_cast<int>(flown.size()); ++j) {
			const float expected = table.Height(j, release);
			if (flown[static_cast<std::size_t>(j)] != expected && ++mismatches <= 5)
				ADD_FAILURE() << "release " << release << ", frame " << j << ": the runner is at " << flown[static_cast<std::size_t>(j)] << ", the table says "
							  << expected << " (landing at " << landing << ")";
		}
	}
	EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(AgainstTheRunner, FlightTable,
	::testing::Values(Pace{"At30Hz", 1.0f / 30, 1}, Pace{"At60Hz", 1.0f / 60, 1}, Pace{"At120Hz", 1.0f / 120, 1}, Pace{"At60HzTwiceAsFast", 1.0f / 60, 2}),
	[](const ::testing::TestParamInfo<Pace> &info) { return std::string(info.param.name); });
