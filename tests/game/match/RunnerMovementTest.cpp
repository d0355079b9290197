#include "RunnerFixture.h"

#include <cmath>
#include <ostream>

using namespace RunnerTest;

namespace {

class RunnerMovement : public MatchFixture {
protected:
	PlayerController *runner = nullptr;

	void SetUp() override
	{
		Data().isTimelineFinished = true;
		runner = &MakeRunner(false);
		Step();
	}
	double Now() const { return world.GetTime().time; }
	bool Landed() const { return Height(*runner) == 0 && runner->jumpCount == 0; }
	// Presses and steps until the top is reached; returns the seconds from the press frame on.
	double RiseToTop()
	{
		const double pressed = Now();
		Press();
		EXPECT_TRUE(StepUntil([&] { return Height(*runner) >= JumpModel::Top - 1e-4f; }));
		return Now() - pressed + frame;
	}
	// Steps until landed; returns the seconds taken from now.
	double UntilLanded()
	{
		const double from = Now();
		EXPECT_TRUE(StepUntil([&] { return Landed(); }));
		return Now() - from;
	}
	// A jump released at once: steps until the fast drop runs below the given share of the fall.
	void FastDropTo(float progress)
	{
		Press();
		Step();
		Release();
		ASSERT_TRUE(StepUntil([&] { return runner->isQuickFalling && runner->fallProgress >= progress; }));
	}
};

struct Figures {
	const char *name;
	float frameTime;
	float speed;
	// The continuous-time figures of the curves: top, glide landing, fast drop.
	double top, glide, drop;
	// Frame sums run up to a few frames ahead of the continuous curve.
	double tolerance;
};

void PrintTo(const Figures &f, std::ostream *out)
{
	*out << f.name;
}

class RunnerFigures : public RunnerMovement, public ::testing::WithParamInterface<Figures> {};

}  // namespace

// The rise, a glide held to the ground and a fast drop released at the top, by frame time and speed.
TEST_P(RunnerFigures, RiseGlideAndDropTakeTheirTimes)
{
	const Figures f = GetParam();
	frame = f.frameTime;
	runner->speed = f.speed;

	const double top = RiseToTop();
	EXPECT_NEAR(top, f.top, f.tolerance) << "top";
	// Held: after the pause at the top the glide lands by itself.
	const double glide = UntilLanded() - JumpModel::TopPause;
	EXPECT_NEAR(glide, f.glide, f.tolerance) << "glide";
	Release();
	Step();
	EXPECT_TRUE(Landed());

	RiseToTop();
	Release();
	const double drop = UntilLanded() - JumpModel::TopPause;
	EXPECT_NEAR(drop, f.drop, f.tolerance) << "fast drop";
}

INSTANTIATE_TEST_SUITE_P(Frames, RunnerFigures,
	::testing::Values(
		// At 60 frames per second the per-frame sums are coarse: the rise reaches the top about
		// four frames before the continuous 0.43 s (0.37 s), the glide lands at 1.33 s, the drop at
		// 0.25 s; at speed 2 the rise takes 9 frames. At 1 ms frames the sums meet the curves and
		// speed 2 halves every time.
		Figures{"fps60", 1.0f / 60, 1, 0.43, 1.30, 0.22, 0.07},
		Figures{"fps60speed2", 1.0f / 60, 2, 0.215, 0.65, 0.11, 0.07},
		Figures{"ms1", 0.001f, 1, 0.425, 1.30, 0.22, 0.01},
		Figures{"ms1speed2", 0.001f, 2, 0.2125, 0.65, 0.11, 0.01}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(RunnerMovement, TapsBeforeTheIntroEndsOrAfterTheMatchIsDecidedAreIgnored)
{
	struct Case {
		const char *name;
		bool timeline, finished, restartWindow;
	};
	for (const Case c : {Case{"intro running", false, false, false}, Case{"decided", true, true, false}, Case{"leave window", true, false, true}}) {
		Data().isTimelineFinished = c.timeline;
		Data().isGameFinished = c.finished;
		Data().isRestartWindowOpened = c.restartWindow;
		Press();
		Step(5);
		Release();
		Step();
		EXPECT_EQ(Height(*runner), 0) << c.name;
		EXPECT_EQ(runner->jumpCount, 0) << c.name;
	}
}

TEST_F(RunnerMovement, HeldToTheGroundTheReleaseClearsTheCountersAgain)
{
	RiseToTop();
	UntilLanded();
	EXPECT_FALSE(runner->canProxyFalling);
	Release();
	Step(2);
	EXPECT_TRUE(Landed());
	EXPECT_FALSE(runner->isQuickFalling);
	EXPECT_EQ(runner->fallingCount, 0);
	// Ready for a plain jump again.
	Press();
	Step();
	EXPECT_GT(Height(*runner), 0);
	EXPECT_EQ(runner->jumpCount, 1);
}

TEST_F(RunnerMovement, ATapInTheFastDropStartsOneSecondGlidePerJump)
{
	FastDropTo(0.4f);
	const float heightAtTap = Height(*runner);
	Press();
	Step();
	EXPECT_EQ(runner->fallingCount, 1);
	EXPECT_LT(runner->fallProgress, 0.1f) << "a new, slow fall from the present height";
	Step(10);
	EXPECT_GT(Height(*runner), heightAtTap * 0.6f) << "gliding, not dropping";
	Release();
	ASSERT_TRUE(StepUntil([&] { return runner->isQuickFalling && runner->fallProgress > 0.2f; }));
	ASSERT_LT(runner->fallProgress, 0.8f);
	// A further tap in this jump starts no third glide.
	Press();
	Step();
	EXPECT_EQ(runner->fallingCount, 1);
	EXPECT_FALSE(runner->isGoingToJump);
	Release();
	UntilLanded();
	EXPECT_EQ(runner->fallingCount, 0);
}

TEST_F(RunnerMovement, ATapNearTheLandingBuffersTheNextJump)
{
	// Fine frames, so that the drop's last fifth lasts several of them.
	frame = 1.0f / 240;
	FastDropTo(0.8f);
	const float progress = runner->fallProgress;
	ASSERT_LT(progress, 0.95f);
	const double tapped = world.GetTime().time + frame;
	Press();
	Step();
	EXPECT_TRUE(runner->isGoingToJump);
	Release();
	ASSERT_TRUE(StepUntil([&] { return !runner->isGoingToJump; }));
	EXPECT_NEAR(world.GetTime().time - tapped, 1 - progress, 2 * frame) << "the jump starts |1 - fallProgress| after the tap";
	// The landing came first: the new rise counts as this jump.
	Step(5);
	EXPECT_EQ(runner->jumpCount, 1);
	EXPECT_GT(Height(*runner), 0.5f);
	EXPECT_FALSE(runner->isQuickFalling);
}

TEST_F(RunnerMovement, NoProjectileIsDroppedWhenTheModeSaysSo)
{
	runner->AbilityProjectile = HazardTemplate(ProjectileType::Egg);
	Data().canCreateProjectile = false;
	Press();
	Step();
	EXPECT_EQ(runner->jumpCount, 1);
	EXPECT_EQ(Count("Hazard"), 0);
	Release();
	UntilLanded();
	Data().canCreateProjectile = true;
	Press();
	Step();
	EXPECT_EQ(Count("Hazard"), 1);
}
