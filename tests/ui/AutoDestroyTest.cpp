/*
 * Steps a world at 60 frames per second to check that an object with a timed removal outlives 29
 * frames and is gone after 31.
 */
#include "ui/AutoDestroy.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "ui/AudioController.h"

#include <gtest/gtest.h>

namespace {

using Game::AudioController;

TEST(AutoDestroy, RemovesItsObjectAfterItsTime)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	world.BeginBuild();
	Engine::Object &spark = world.CreateObject("Spark");
	spark.AddComponent<Game::AutoDestroy>().time = 0.5f;
	world.EndBuild();
	const Engine::Handle<Engine::Object> sparkHandle(spark);
	// 29 frames are 0.483 s, just short of 0.5; the two further steps reach 0.517 s, so rounding
	// at frame 30 cannot matter.
	for (int frame = 0; frame < 29; ++frame)
		world.Step(1.0f / 60);
	EXPECT_TRUE(sparkHandle);
	world.Step(1.0f / 60);
	world.Step(1.0f / 60);
	EXPECT_FALSE(sparkHandle);
}

}  // namespace
