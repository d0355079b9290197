/*
 * Steps a new world once and checks that it counts one frame.
 */
#include "engine/World.h"

#include <gtest/gtest.h>

TEST(World, StepsFrames)
{
	Engine::World world;
	world.Step(0.5f);
	EXPECT_EQ(world.GetTime().frameCount, 1u);
}
