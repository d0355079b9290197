/*
 * Checks when WaitUntilComplete calls back: once after the clip has ended, at once if nothing
 * plays, and not at all if the parent component's object was deactivated meanwhile. The tests step
 * a world by hand, so the moment of each call can be pinned to a frame.
 */
#include "common/AnimationUtils.h"
#include "engine/AnimationPlayer.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {
// Adds nothing of its own; it only gives the wait a parent component.
struct Waiter : Engine::Component {};

Engine::AnimationClipRef OnceClip(float length)
{
	auto clip = std::make_shared<Engine::AnimationClip>();
	clip->name = "Once";
	clip->length = length;
	clip->tracks.push_back({Engine::AnimationClip::Property::UniformScale, "", {{0, 0, ""}, {1, 1, ""}}});
	return clip;
}
}  // namespace

TEST(AnimationUtils, CallsBackWhenTheClipEndsButNeverAfterItsParentWasDeactivated)
{
	for (bool deactivate : {false, true}) {
		Engine::World world;
		Engine::Object &o = world.CreateObject("Crown");
		auto &player = o.AddComponent<Engine::AnimationPlayer>();
		player.AddClip(OnceClip(0.5f));
		player.Play("Once");
		Engine::Object &p = world.CreateObject("Parent");
		auto &parent = p.AddComponent<Waiter>();
		int calls = 0;
		Game::AnimationUtils::WaitUntilComplete(player, parent, [&] { ++calls; });
		// Three steps reach 0.3 s of the 0.5 s clip; the five below take it to 0.8 s, past its
		// end.
		for (int i = 0; i < 3; ++i)
			world.Step(0.1f);
		EXPECT_EQ(calls, 0);
		if (deactivate)
			p.SetActive(false);
		for (int i = 0; i < 5; ++i)
			world.Step(0.1f);
		EXPECT_EQ(calls, deactivate ? 0 : 1) << "deactivate=" << deactivate;
		// The clip plays on another object, so it finishes even when the parent is inactive.
		EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.0f);
	}
}

TEST(AnimationUtils, CallsBackAtOnceWhenNothingPlays)
{
	Engine::World world;
	Engine::Object &o = world.CreateObject("Idle");
	auto &player = o.AddComponent<Engine::AnimationPlayer>();
	auto &parent = o.AddComponent<Waiter>();
	int calls = 0;
	Game::AnimationUtils::WaitUntilComplete(player, parent, [&] { ++calls; });
	// No step has run, so the call came from within WaitUntilComplete itself.
	EXPECT_EQ(calls, 1);
}
