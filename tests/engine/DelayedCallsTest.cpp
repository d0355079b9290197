/*
 * Checks that a delayed call runs when its time has come, can be cancelled by its handle, and is
 * dropped with the component it was made on. Time passes only through Frames, in steps of 0.1.
 */
#include "engine/DelayedCalls.h"
#include "engine/Component.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {
// A component to make delayed calls on.
struct Caller : Engine::Component {};

// A world with one caller.
struct DelayedCallsTest : ::testing::Test {
	Engine::World world;
	Caller &stepper = world.CreateObject("Stepper").AddComponent<Caller>();
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i)
			world.Step(0.1f);
	}
};
}  // namespace

TEST_F(DelayedCallsTest, DelayedCallsRunOnceDueAndCanBeCancelled)
{
	int ran = 0, cancelled = 0;
	// Two frames reach 0.2, short of the 0.25, and the third reaches 0.3, so the call runs there.
	stepper.Invoke([&] { ++ran; }, 0.25f);
	auto handle = stepper.Invoke([&] { ++cancelled; }, 0.25f);
	stepper.CancelInvoke(handle);
	Frames(2);
	EXPECT_EQ(ran, 0);
	Frames(1);
	EXPECT_EQ(ran, 1);
	EXPECT_EQ(cancelled, 0);
}

TEST_F(DelayedCallsTest, DelayedCallsEndWithTheirComponent)
{
	int ran = 0;
	stepper.Invoke([&] { ++ran; }, 0.2f);
	// Destroyed before a frame has passed. Five frames reach 0.5, well past the delay of 0.2, so
	// the call would have run. The stepper reference must not be used from here on.
	world.Destroy(stepper.GetObject());
	Frames(5);
	EXPECT_EQ(ran, 0);
}
