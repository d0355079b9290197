/*
 * Checks that loading an audio clip finds its length without playing it, from a wave header, a
 * JSON description or an Ogg Vorbis stream. Each test writes or copies small files into a
 * temporary assets folder, points Resources at it and loads by path without extension. Damaged and
 * absent files must give an empty result, and the captured log shows the errors.
 */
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

TEST(AudioClip, LengthComesFromTheWaveHeaderOrADescription)
{
	const auto root = std::filesystem::temp_directory_path() / ("orbit_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
	std::filesystem::create_directories(root / "Audio");
	{
		// 0.5 s of 16-bit mono at 8000 Hz, with an extra chunk before the data.
		std::ofstream out(root / "Audio" / "beep.wav", std::ios::binary);
		// Writes the bytes in memory order; wave fields are little-endian, so the file comes out
		// right on a little-endian host.
		auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
		auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
		const std::uint32_t data = 8000;
		out.write("RIFF", 4);
		// Counts what follows this field: 36 bytes of fixed headers, 12 for the extra chunk and
		// 8000 of samples, 8048 in all.
		u32(36 + 12 + data);
		out.write("WAVEfmt ", 8);
		u32(16);
		u16(1);
		u16(1);
		u32(8000);
		// Bytes per second: 8000 samples of 2 bytes. The 8000 data bytes therefore last 8000 /
		// 16000 = 0.5 s.
		u32(16000);
		u16(2);
		u16(16);
		out.write("LIST", 4);
		// An odd chunk size is followed by a padding byte, so a reader must skip 4 bytes, not 3,
		// to land on the data chunk.
		u32(3);
		out.write("abc\0", 4);
		out.write("data", 4);
		u32(data);
		out << std::string(data, '\0');
		std::ofstream(root / "Audio" / "loop.json") << R"({"length": 2.5})";
		std::ofstream(root / "Audio" / "broken.wav") << "not a wave";
	}
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Engine::Resources resources(root, log);
	const auto beep = Engine::AudioClip::Load(resources, log, "Audio/beep");
	ASSERT_TRUE(beep);
	EXPECT_EQ(beep->name, "beep");
	EXPECT_FLOAT_EQ(beep->length, 0.5f);
	EXPECT_FLOAT_EQ(Engine::AudioClip::Load(resources, log, "Audio/loop")->length, 2.5f);
	EXPECT_FALSE(Engine::AudioClip::Load(resources, log, "Audio/broken"));
	EXPECT_FALSE(Engine::AudioClip::Load(resources, log, "Audio/none"));
	EXPECT_EQ(log.Count("Audio/none", Engine::Log::Level::Error), 1);
	std::filesystem::remove_all(root);
}

TEST(AudioClip, OggVorbisLengthComesFromItsLastPage)
{
	TestSupport::TempFolder assets("assets");
	std::filesystem::create_directories(assets.path / "Audio");
	const auto tone = std::filesystem::path(ORBIT_TEST_FIXTURES) / "Audio" / "tone.ogg";
	std::filesystem::copy_file(tone, assets.path / "Audio" / "tone.ogg");
	{
		// The same stream cut in the middle of a page.
		std::ifstream in(tone, std::ios::binary);
		// The extra parentheses keep this from being parsed as a function declaration.
		std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		std::ofstream(assets.path / "Audio" / "cut.ogg", std::ios::binary) << bytes.substr(0, bytes.size() - 10);
		std::ofstream(assets.path / "Audio" / "text.ogg") << "not an ogg stream at all, but long enough";
	}
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Engine::Resources resources(assets.path, log);
	const auto clip = Engine::AudioClip::Load(resources, log, "Audio/tone");
	ASSERT_TRUE(clip);
	EXPECT_EQ(clip->file.extension(), ".ogg");
	EXPECT_NEAR(clip->length, 0.25f, 1e-4f);
	EXPECT_FALSE(Engine::AudioClip::Load(resources, log, "Audio/cut"));
	EXPECT_FALSE(Engine::AudioClip::Load(resources, log, "Audio/text"));
	// One error each for the cut and the text file; the cut stream is refused, not given a shorter
	// length.
	EXPECT_EQ(log.Count("Unreadable audio clip", Engine::Log::Level::Error), 2);
}
