/*
 * Runs coroutine routines in a small world and checks when each kind of wait lets them go on and
 * what ends them. The stepper's routines write to its journal, and the fixture moves the world on
 * in frames of 0.1 seconds. The parameterised test starts an endless routine, applies one action
 * between two frames and asks the scheduler whether the handle still runs.
 */
#include "engine/RoutineScheduler.h"
#include "engine/Component.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::World;

namespace {
// A component whose routines write their steps into a journal.
class Stepper : public Engine::Component {
public:
	std::vector<std::string> steps;
	bool flag = false;
	int checks = 0;

	Engine::Routine EveryEndOfFrame(int count)
	{
		for (int i = 0; i < count; ++i) {
			steps.push_back("step" + std::to_string(i) + "@" + std::to_string(GetWorld().GetTime().frameCount));
			co_await Engine::EndOfFrame{};
		}
	}
	Engine::Routine UntilFlag()
	{
		co_await Engine::WaitUntil([this] {
			// Counts how often the condition is tested, which the journal alone would not show.
			++checks;
			return flag;
		});
		steps.push_back("flag");
	}
	Engine::Routine Child()
	{
		steps.push_back("child-begin");
		co_await Engine::WaitSeconds(0.5);
		steps.push_back("child-end");
	}
	Engine::Routine Parent()
	{
		steps.push_back("parent-begin");
		co_await Child();
		steps.push_back("parent-end");
	}
	Engine::Routine Forever()
	{
		for (;;) {
			steps.push_back("tick");
			co_await Engine::NextFrame{};
		}
	}
	Engine::Routine DeactivatesItself()
	{
		co_await Engine::NextFrame{};
		// This ends the routine only at its next wait: the body is already running, so the line
		// after it still executes and "never" is not reached.
		GetObject().SetActive(false);
		steps.push_back("after-deactivate");
		co_await Engine::NextFrame{};
		steps.push_back("never");
	}
};

struct EndCase {
	const char *name;
	// A plain function pointer, so the lambdas in the table cannot capture and receive the world
	// and the stepper as arguments.
	void (*act)(World &, Stepper &);
	bool keepsRunning;
};

// A world with one stepper; the ending cases are its table.
struct RoutineSchedulerTest : ::testing::Test, ::testing::WithParamInterface<EndCase> {
	World world;
	// Must stay declared after the world, because members are initialised in order and this one is
	// created in it.
	Stepper &stepper = world.CreateObject("Stepper").AddComponent<Stepper>();
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			world.Step(0.1f);
	}
};
}  // namespace

TEST_F(RoutineSchedulerTest, EndOfFrameWaitsGiveOneStepPerFrame)
{
	stepper.StartRoutine(stepper.EveryEndOfFrame(3));
	// The first step ran inside StartRoutine, before any frame, and is stamped 0. The frames then
	// give step 1, step 2 and the end of the loop.
	Frames(3);
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"step0@0", "step1@1", "step2@2"}));
}

TEST_F(RoutineSchedulerTest, ConditionIsTestedAtOnceThenOncePerFrame)
{
	stepper.flag = true;
	stepper.StartRoutine(stepper.UntilFlag());
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"flag"}));
	EXPECT_EQ(stepper.checks, 1);

	stepper.steps.clear();
	stepper.flag = false;
	stepper.checks = 0;
	stepper.StartRoutine(stepper.UntilFlag());
	Frames(3);
	// One test inside StartRoutine and one in each of three frames make 4.
	EXPECT_EQ(stepper.checks, 4);
	stepper.flag = true;
	Frames(1);
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineSchedulerTest, NestedRoutineResumesItsParentWhenItEnds)
{
	stepper.StartRoutine(stepper.Parent());
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
	// The child waits 0.5 seconds. Four frames reach 0.4 and add nothing; the fifth ends the child
	// and resumes the parent in the same frame.
	Frames(4);
	EXPECT_EQ(stepper.steps.size(), 2u);
	Frames(1);
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
	EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_P(RoutineSchedulerTest, EndsWithDeactivationAndDestructionButNotWithDisabling)
{
	const auto handle = stepper.StartRoutine(stepper.Forever());
	Frames(1);
	GetParam().act(world, stepper);
	// Whether the routine still runs is asked only after another full frame, so an action that
	// takes effect during a step has had its chance.
	Frames(1);
	EXPECT_EQ(world.Routines().IsRunning(handle), GetParam().keepsRunning);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineSchedulerTest,
	::testing::Values(EndCase{"Disable", [](World &, Stepper &s) { s.SetEnabled(false); }, true},
		EndCase{"Deactivate", [](World &, Stepper &s) { s.GetObject().SetActive(false); }, false},
		EndCase{"DeactivateParent",
			[](World &w, Stepper &s) {
				Engine::Object &parent = w.CreateObject("Parent");
				s.GetObject().SetParent(&parent);
				// Here the stepper's object is not switched off itself; it becomes inactive
				// through its parent, and that must end the routine as well.
				parent.SetActive(false);
			},
			false},
		EndCase{"Destroy", [](World &w, Stepper &s) { w.Destroy(s.GetObject()); }, false}, EndCase{"Stop", [](World &, Stepper &s) { s.StopAllRoutines(); }, false}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(RoutineSchedulerTest, RoutineThatDeactivatesItsObjectRunsToItsNextWaitOnly)
{
	stepper.StartRoutine(stepper.DeactivatesItself());
	Frames(3);
	EXPECT_EQ(stepper.steps, (std::vector<std::string>{"after-deactivate"}));
	EXPECT_EQ(world.Routines().Count(), 0);
}
