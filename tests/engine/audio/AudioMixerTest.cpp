/*
 * Checks that mixer levels in decibels reach the sounds of their own group, both those already
 * playing and those started later. The music source loops so that its voice stays alive while the
 * level changes under it.
 */
#include "AudioWorld.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/headless/HeadlessAudioOutput.h"
#include "platform/headless/HeadlessDriver.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using AudioMixerTest = AudioWorld;

TEST_F(AudioMixerTest, MixerLevelsApplyToTheirGroupsInDecibels)
{
	struct Case {
		float db;
		float gain;
	};
	Engine::AudioMixer &mixer = world.GetAudio().Mixer();
	music->clip = opening;
	music->loop = true;
	music->volume = 0.8f;
	music->Play();
	const std::uint64_t voice = output.LastOf("opening")->voice;
	// Gain is 10^(dB / 20), so -6.0206 gives 0.5 and the voice's level 0.8 * 0.5 = 0.4. At -80 and
	// below the gain is exactly silent, and 40 is held at 20, a gain of 10.
	for (const Case &c : {Case{0, 1}, Case{-80, 0}, Case{-6.0206f, 0.5f}, Case{-200, 0}, Case{40, 10}}) {
		SCOPED_TRACE(c.db);
		ASSERT_TRUE(mixer.SetFloat(Engine::AudioMixer::MusicVolume, c.db));
		EXPECT_NEAR(mixer.Gain(Engine::AudioGroup::Music), c.gain, 1e-4f);
		EXPECT_NEAR(output.CurrentLevel(voice), 0.8f * c.gain, 1e-4f);
	}
	float db = 0;
	ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
	EXPECT_EQ(db, Engine::AudioMixer::MaxDb);

	// The effects group keeps its own level; a sound started while silenced is recorded as silent.
	mixer.SetFloat("EffectsVolume", -80);
	effects->PlayOneShot(jump);
	EXPECT_EQ(output.LastOf("jump")->level, 0);
	EXPECT_EQ(output.LastOf("jump")->groupDb, -80);
	EXPECT_EQ(mixer.Level(Engine::AudioGroup::Music), 20);

	EXPECT_FALSE(mixer.SetFloat("Master", 0));
	// A level that is not a number is refused and the old one stays.
	EXPECT_FALSE(mixer.SetFloat("EffectsVolume", std::nanf("")));
	EXPECT_EQ(mixer.Level(Engine::AudioGroup::Effects), -80);
	EXPECT_EQ(world.GetLog().Count("Master", Engine::Log::Level::Error), 1);
}
