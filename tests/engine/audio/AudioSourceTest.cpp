/*
 * Checks what an audio source reports and sends to the output for one-shots, single plays, loops
 * and a disabled source. The headless driver moves real time on by frames, while the output keeps
 * a record of the sounds started.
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

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using AudioSourceTest = AudioWorld;

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipWithoutChangingWhatIsPlaying)
{
	effects->PlayOneShot(jump);
	EXPECT_FALSE(effects->IsPlaying());
	effects->volume = 0.5f;
	effects->PlayOneShot(jump, 0.5f);
	ASSERT_EQ(output.CountOf("jump"), 2);
	EXPECT_TRUE(output.LastOf("jump")->oneShot);
	// Source volume times the shot's own scale: 0.5 * 0.5.
	EXPECT_FLOAT_EQ(output.LastOf("jump")->volume, 0.25f);

	// A clip that plays once reports playing for its length, in real time, whatever the time scale.
	music->clip = opening;
	music->Play();
	effects->PlayOneShot(jump);
	EXPECT_TRUE(music->IsPlaying());
	world.GetTime().timeScale = 0;
	// The clip lasts 1 s: 59 frames fall just short of it, two more pass its end.
	driver.RunFrames(59);
	EXPECT_TRUE(music->IsPlaying());
	driver.RunFrames(2);
	EXPECT_FALSE(music->IsPlaying());
	music->loop = true;
	music->Play();
	driver.RunFrames(120);
	EXPECT_TRUE(music->IsPlaying());
	EXPECT_TRUE(output.LastOf("opening")->loop);

	// Stopping, or turning the source off, ends its own sounds.
	const std::uint64_t voice = output.LastOf("opening")->voice;
	music->SetEnabled(false);
	EXPECT_FALSE(music->IsPlaying());
	EXPECT_FALSE(output.IsActive(voice));
	music->Play();
	// The two earlier plays are counted; playing on a disabled source starts nothing.
	EXPECT_EQ(output.CountOf("opening"), 2);
}
