/*
 * Steps a headless driver frame by frame and checks the pointer state the world sees for a tap and
 * for a timed hold.
 */
#include "platform/headless/HeadlessDriver.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

TEST(HeadlessDriver, TapIsDownOneFrameAndUpTheNext)
{
	Engine::World world;
	Platform::HeadlessDriver driver(world);
	driver.Tap({100, 200});
	driver.Step();
	EXPECT_TRUE(world.GetInput().PointerDown());
	EXPECT_TRUE(world.GetInput().PointerHeld());
	driver.Step();
	EXPECT_TRUE(world.GetInput().PointerUp());
	EXPECT_FALSE(world.GetInput().PointerHeld());
	driver.Step();
	EXPECT_FALSE(world.GetInput().PointerUp());
	EXPECT_EQ(world.GetInput().TouchCount(), 0);

	// Half a second is held for 30 of the 40 frames, so each step counts as 1/60 s and the release
	// falls inside the loop.
	driver.Hold({1, 1}, 0.5);
	int held = 0;
	for (int i = 0; i < 40; ++i) {
		driver.Step();
		held += world.GetInput().PointerHeld();
	}
	EXPECT_EQ(held, 30);
}
