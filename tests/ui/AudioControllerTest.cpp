// The scene's audio hub: one per scene, the music's opening and loop, one-shot effects.
#include "ui/AudioController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "ui/AutoDestroy.h"

#include <gtest/gtest.h>

namespace {

using Game::AudioController;

TEST(AudioController, ASecondHubRemovesItselfAndTheMusicLoopsAfterItsOpening)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	// The sources and clips are assigned between BeginBuild and EndBuild, so the hub has them all
	// by the time the build ends.
	auto hub = [&world](const char *name) -> AudioController & {
		world.BeginBuild();
		Engine::Object &holder = world.CreateObject(name);
		auto &audio = holder.AddComponent<AudioController>();
		audio.audioSource = world.CreateObject("Effects", &holder).AddComponent<Engine::AudioSource>();
		audio.audioSourceMusic = world.CreateObject("Music", &holder).AddComponent<Engine::AudioSource>();
		audio.clip1 = {"Intro", {}, 0.5f};
		audio.clip2 = {"Loop", {}, 2.0f};
		world.EndBuild();
		return audio;
	};
	AudioController &first = hub("First");
	// Held by handle, since the step below removes this object and a plain reference would dangle;
	// the handle then tests false.
	const Engine::Handle<Engine::Object> second(hub("Second").GetObject());
	EXPECT_EQ(AudioController::Instance(), &first);
	world.Step(1.0f / 60);
	EXPECT_FALSE(second);

	Engine::AudioSource &music = *first.audioSourceMusic;
	EXPECT_EQ(music.clip.name, "Intro");
	EXPECT_FALSE(music.loop);
	// With the step above this makes 41 frames, about 0.68 s: past the 0.5 of Intro, and well
	// inside the 2.0 of Loop that follows it.
	for (int frame = 0; frame < 40; ++frame)
		world.Step(1.0f / 60);
	EXPECT_EQ(music.clip.name, "Loop");
	EXPECT_TRUE(music.loop);
	EXPECT_TRUE(music.IsPlaying());
	// Effects play beside the music without changing what the effects source reports.
	first.clipPlayerJump = {"Jump", {}, 0.2f};
	AudioController::PlayEffect(&AudioController::clipPlayerJump);
	// The jump clip is played through a pointer to the hub's member, and the effects source must
	// still report that it is idle.
	EXPECT_FALSE(first.audioSource->IsPlaying());
}

}  // namespace
