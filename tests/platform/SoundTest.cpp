/*
 * Checks sound playback by numbers, without a sound device. Clips of one constant value are played
 * into a software mixer, a stretch of frames is mixed, and the loudest sample tells which voices
 * sounded and how strongly. Each mix also moves the voices on, so the order and frame counts of
 * the mixes within a test matter. The clip library is judged by what it returns and by how many
 * entries it leaves in a captured log.
 */
#include "engine/Log.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoftwareMixer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace {

// A clip holding one value in every sample.
std::shared_ptr<const Platform::PcmClip> Constant(int rate, int channels, std::size_t frames, std::int16_t value)
{
	auto clip = std::make_shared<Platform::PcmClip>();
	clip->sampleRate = rate;
	clip->channels = channels;
	clip->samples.assign(frames * static_cast<std::size_t>(channels), value);
	return clip;
}

// Mixes frames and returns the largest absolute sample.
float Peak(Platform::SoftwareMixer &mixer, int frames)
{
	// Two floats a frame: the mix is stereo whatever the clip's channels.
	std::vector<float> out(static_cast<std::size_t>(frames) * 2);
	mixer.Mix(out.data(), frames);
	float peak = 0;
	for (const float s : out)
		peak = std::max(peak, std::abs(s));
	return peak;
}

}  // namespace

TEST(SoftwareMixer, MixesAtVolumeTimesGroupGainAndEndsOrLoops)
{
	Platform::SoftwareMixer mixer(44100);
	mixer.SetGroupGain(Engine::AudioGroup::Music, 0.5f);
	// 16384 of 32768 is 0.5; times volume 0.5 and group gain 0.5 that makes 0.125, and 0.25 once
	// the volume is 1.
	mixer.Play(1, Constant(44100, 1, 100, 16384), Engine::AudioGroup::Music, 0.5f, true);
	EXPECT_NEAR(Peak(mixer, 64), 0.125f, 1e-3);
	mixer.SetVolume(1, 1);
	EXPECT_NEAR(Peak(mixer, 64), 0.25f, 1e-3);
	// A looping voice plays on past its clip's end; a one-shot ends with its clip and is dropped.
	mixer.Play(2, Constant(44100, 2, 100, 16384), Engine::AudioGroup::Effects, 1, false);
	// The loop's 0.25 plus the one-shot's 0.5. These 100 frames use up the one-shot exactly.
	EXPECT_NEAR(Peak(mixer, 100), 0.75f, 1e-3);
	EXPECT_EQ(mixer.Voices(), 1);
	EXPECT_NEAR(Peak(mixer, 1000), 0.25f, 1e-3);
	mixer.Stop(1);
	EXPECT_EQ(Peak(mixer, 64), 0);
	EXPECT_NEAR(mixer.TakePeak(), 0.75f, 1e-3) << "loudest since the last take";
	EXPECT_EQ(mixer.TakePeak(), 0);
	// Loud voices together are kept within full scale.
	mixer.Play(3, Constant(44100, 1, 100, 30000), Engine::AudioGroup::Effects, 1, true);
	mixer.Play(4, Constant(44100, 1, 100, 30000), Engine::AudioGroup::Effects, 1, true);
	// Each voice is about 0.92, so the plain sum would be about 1.83.
	EXPECT_FLOAT_EQ(Peak(mixer, 64), 1.0f);
}

TEST(SoftwareMixer, PlaysAClipOfAnotherRateForItsOwnLength)
{
	Platform::SoftwareMixer mixer(44100);
	mixer.Play(1, Constant(22050, 1, 100, 8000), Engine::AudioGroup::Effects, 1, false);
	Peak(mixer, 199);
	EXPECT_EQ(mixer.Voices(), 1) << "100 frames at 22050 Hz last 200 at 44100 Hz";
	Peak(mixer, 2);
	EXPECT_EQ(mixer.Voices(), 0);
}

TEST(ClipLibrary, MissingBrokenAndOutsideClipsAreSilentAndSaidOnce)
{
	const TestSupport::TempFolder folder("audio");
	std::ofstream(folder.path / "Broken.ogg") << "not a vorbis stream";
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Platform::ClipLibrary clips(folder.path, log);
	for (const char *name : {"Missing", "Broken", "../Missing", ""}) {
		EXPECT_EQ(clips.Get(name), nullptr) << name;
		EXPECT_EQ(clips.Get(name), nullptr) << name;
	}
	// Eight requests, four entries: a repeated request adds none.
	EXPECT_EQ(log.Entries().size(), 4u);
	EXPECT_EQ(log.Count("does not decode"), 1);
	EXPECT_EQ(log.Count("not a plain name"), 2);
}
