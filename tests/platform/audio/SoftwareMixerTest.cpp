#include "platform/audio/SoftwareMixer.h"
#include "engine/Log.h"
#include "platform/audio/ClipLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
	// What leaves the mixer is the sum at the fixed headroom, late by the limiter's look-ahead
	// (2 ms, 88 frames at 44100 Hz): each step mixes past it.
	constexpr float h = Platform::SoftwareMixer::headroom;
	Platform::SoftwareMixer mixer(44100);
	mixer.SetGroupGain(Engine::AudioGroup::Music, 0.5f);
	mixer.Play(1, Constant(44100, 1, 100, 16384), Engine::AudioGroup::Music, 0.5f, true);
	EXPECT_NEAR(Peak(mixer, 256), 0.125f * h, 1e-3);
	mixer.SetVolume(1, 1);
	EXPECT_NEAR(Peak(mixer, 256), 0.25f * h, 1e-3);
	// A looping voice plays on past its clip's end; a one-shot ends with its clip and is dropped.
	mixer.Play(2, Constant(44100, 2, 100, 16384), Engine::AudioGroup::Effects, 1, false);
	EXPECT_NEAR(Peak(mixer, 100), 0.75f * h, 1e-3);
	EXPECT_EQ(mixer.Voices(), 1);
	Peak(mixer, 100);
	EXPECT_NEAR(Peak(mixer, 1000), 0.25f * h, 1e-3);
	mixer.Stop(1);
	Peak(mixer, 100);
	EXPECT_EQ(Peak(mixer, 64), 0);
	EXPECT_NEAR(mixer.TakePeak(), 0.75f * h, 1e-3) << "loudest since the last take";
	EXPECT_EQ(mixer.TakePeak(), 0);
}

TEST(SoftwareMixer, LoudVoicesTogetherAreLimitedBelowTheCeilingWithoutClipping)
{
	constexpr float ceiling = Platform::SoftwareMixer::ceiling;
	Platform::SoftwareMixer mixer(44100);
	// Four full-scale voices: four times what the output can hold.
	for (std::uint64_t id = 1; id <= 4; ++id)
		mixer.Play(id, Constant(44100, 1, 100, 32000), Engine::AudioGroup::Effects, 1, true);
	std::vector<float> out(2 * 4410);
	mixer.Mix(out.data(), 4410);
	const auto flatTop = std::count_if(out.begin(), out.end(), [&](float s) { return std::abs(s) >= ceiling; });
	EXPECT_LE(mixer.MaxPeak(), ceiling);
	EXPECT_EQ(flatTop, 0) << "the gain settles ahead of the loud frames instead of clamping them";
	// Once settled, the level sits just under the ceiling rather than far below it.
	EXPECT_GT(std::abs(out.back()), 0.85f * ceiling);
	// A quiet voice after the loud ones comes back at its own level.
	for (std::uint64_t id = 1; id <= 4; ++id)
		mixer.Stop(id);
	mixer.Play(5, Constant(44100, 1, 100, 8192), Engine::AudioGroup::Effects, 1, true);
	Peak(mixer, 44100);
	EXPECT_NEAR(Peak(mixer, 256), 0.25f * Platform::SoftwareMixer::headroom, 1e-3);
}

TEST(SoftwareMixer, TheLoudestMomentOfAMatchStaysUnderMinusOneDecibel)
{
	// Every sound of the game at once at full volume over the match music: louder than any real moment.
	Engine::Log log;
	Platform::ClipLibrary library(std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio", log);
	Platform::SoftwareMixer mixer(44100);
	std::uint64_t id = 0;
	for (const auto &entry : std::filesystem::directory_iterator(std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio")) {
		const std::string name = entry.path().stem().string();
		const bool music = name.find("Music") != std::string::npos;
		if (name == "LobbyMusic" || name == "GameMusic_Intro")
			continue;
		auto clip = library.Get(name);
		ASSERT_TRUE(clip) << name;
		mixer.Play(++id, clip, music ? Engine::AudioGroup::Music : Engine::AudioGroup::Effects, 1, music);
	}
	ASSERT_GT(id, 15u);
	std::vector<float> out(2 * 1024);
	float loudest = 0;
	double energy = 0;
	for (int block = 0; block < 44100 * 2 / 1024; ++block) {
		mixer.Mix(out.data(), 1024);
		for (const float s : out) {
			loudest = std::max(loudest, std::abs(s));
			energy += static_cast<double>(s) * s;
		}
	}
	EXPECT_LE(loudest, Platform::SoftwareMixer::ceiling) << "-1 dBFS";
	EXPECT_GT(std::sqrt(energy / (44100.0 * 2 * 2)), 0.05) << "and still clearly heard";
	std::printf("loudest moment: peak %.4f (%.2f dBFS)\n", loudest, 20 * std::log10(loudest));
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
