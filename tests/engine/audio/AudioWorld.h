/*
 * Shared fixture for audio tests. The world owns the audio output and the object with both
 * sources; the fixture holds a reference and plain pointers to them, valid while the world and
 * that object live.
 */
#pragma once

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/headless/HeadlessAudioOutput.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

// A world with headless audio output and two sources on one object: music and effects.
class AudioWorld : public ::testing::Test {
protected:
	AudioWorld() : driver(world), output(world.GetAudio().AttachOutput<Platform::HeadlessAudioOutput>())
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		Engine::Object &o = world.CreateObject("Audio");
		music = &o.AddComponent<Engine::AudioSource>();
		music->group = Engine::AudioGroup::Music;
		effects = &o.AddComponent<Engine::AudioSource>();
	}

	// Must come before the driver and the output, whose initializers use it.
	Engine::World world;
	Platform::HeadlessDriver driver;
	Platform::HeadlessAudioOutput &output;
	Engine::AudioSource *music = nullptr;
	Engine::AudioSource *effects = nullptr;
	const Engine::AudioClip jump{"jump", {}, 0.4f};
	const Engine::AudioClip opening{"opening", {}, 1.0f};
};
