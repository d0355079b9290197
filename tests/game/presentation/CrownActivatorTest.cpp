/*
 * Checks that activating a crown plays its drop clip once and then its idle clip.
 */
#include "tests/game/presentation/PresentationWorld.h"

#include "common/AnimationUtils.h"
#include "engine/AnimationPlayer.h"
#include "game/presentation/CrownActivator.h"

#include <gtest/gtest.h>

namespace {

// A presentation world of its own.
struct CrownActivatorTest : ::testing::Test, PresentationWorld {};

// Makes a clip with a single scale track; the test looks only at which clip is playing.
Engine::AnimationClipRef Clip(const char *name, float length, bool loop)
{
	auto clip = std::make_shared<Engine::AnimationClip>();
	clip->name = name;
	clip->length = length;
	clip->loop = loop;
	clip->tracks.push_back({Engine::AnimationClip::Property::UniformScale, "", {{0, 0, {}}, {1, 1, {}}}});
	return clip;
}

TEST_F(CrownActivatorTest, TheCrownDropsThenIdles)
{
	Engine::Object &crown = world.CreateObject("Crown");
	// Kept inactive until both clips are added, so the activator finds them when it starts.
	crown.SetActive(false);
	auto &player = crown.AddComponent<Engine::AnimationPlayer>();
	player.AddClip(Clip("Crown_drop", 0.5f, false));
	player.AddClip(Clip("Crown_idle", 1, true));
	crown.AddComponent<Game::CrownActivator>();
	crown.SetActive(true);
	EXPECT_TRUE(player.IsPlaying("Crown_drop"));
	// 0.45 s is just short of the 0.5 s drop; the next 0.1 s pass its end.
	RunFor(0.45);
	EXPECT_TRUE(player.IsPlaying("Crown_drop"));
	RunFor(0.1);
	EXPECT_TRUE(player.IsPlaying("Crown_idle"));
}

}  // namespace
