/*
 * Checks the audio path from clip files to the sounds that reach the output. The fixture tests
 * drive two sources through a headless output, which records each started sound with its volume,
 * level and group level, and a headless driver that moves time on by frames. The clip tests need
 * no world: they put small files in a temporary folder and load them through Resources, with a
 * captured log to count errors.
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

namespace {

// Gives each test a fresh world with a music and an effects source on one object. The clips have a
// name and a length but no file, which is enough for the headless output.
class AudioFixture : public ::testing::Test {
protected:
	// Driver and output are made from the world, so the world must stay declared before them:
	// members are initialized in order of declaration and destroyed in reverse.
	AudioFixture() : driver(world), output(world.GetAudio().AttachOutput<Platform::HeadlessAudioOutput>())
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		Engine::Object &o = world.CreateObject("Audio");
		music = &o.AddComponent<Engine::AudioSource>();
		music->group = Engine::AudioGroup::Music;
		// Keeps its default group, which the mixer test controls through "EffectsVolume".
		effects = &o.AddComponent<Engine::AudioSource>();
	}

	Engine::World world;
	Platform::HeadlessDriver driver;
	Platform::HeadlessAudioOutput &output;
	Engine::AudioSource *music = nullptr;
	Engine::AudioSource *effects = nullptr;
	const Engine::AudioClip jump{"jump", {}, 0.4f};
	const Engine::AudioClip opening{"opening", {}, 1.0f};
};

}  // namespace

TEST_F(AudioFixture, OneShotsPlayBesideTheClipWithoutChangingWhatIsPlaying)
{
	effects->PlayOneShot(jump);
	// A one-shot does not count as the source playing.
	EXPECT_FALSE(effects->IsPlaying());
	effects->volume = 0.5f;
	effects->PlayOneShot(jump, 0.5f);
	ASSERT_EQ(output.CountOf("jump"), 2);
	EXPECT_TRUE(output.LastOf("jump")->oneShot);
	EXPECT_FLOAT_EQ(output.LastOf("jump")->volume, 0.25f);

	// A clip that plays once reports playing for its length, in real time, whatever the time scale.
	music->clip = opening;
	music->Play();
	effects->PlayOneShot(jump);
	EXPECT_TRUE(music->IsPlaying());
	world.GetTime().timeScale = 0;
	// Time scale 0 stops game time but not the sound: 59 frames stay just under the clip's 1 s and
	// 61 go past it.
	driver.RunFrames(59);
	EXPECT_TRUE(music->IsPlaying());
	driver.RunFrames(2);
	EXPECT_FALSE(music->IsPlaying());
	music->loop = true;
	music->Play();
	// Twice the clip's length, so a loop that ended after one pass would show.
	driver.RunFrames(120);
	EXPECT_TRUE(music->IsPlaying());
	EXPECT_TRUE(output.LastOf("opening")->loop);

	// Stopping, or turning the source off, ends its own sounds.
	const std::uint64_t voice = output.LastOf("opening")->voice;
	music->SetEnabled(false);
	EXPECT_FALSE(music->IsPlaying());
	EXPECT_FALSE(output.IsActive(voice));
	music->Play();
	// The play on the disabled source adds no third sound.
	EXPECT_EQ(output.CountOf("opening"), 2);
}

TEST_F(AudioFixture, MixerLevelsApplyToTheirGroupsInDecibels)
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
	// The voice identifies this one sound, so its current level can be read again after each mixer
	// change.
	const std::uint64_t voice = output.LastOf("opening")->voice;
	// Covers both ends of the range: 0 dB leaves the 0.8 volume as it is, -200 is as silent as
	// -80, and 40 is cut to 20 dB, which gives 0.8 * 10 = 8.
	for (const Case &c : {Case{0, 1}, Case{-80, 0}, Case{-6.0206f, 0.5f}, Case{-200, 0}, Case{40, 10}}) {
		SCOPED_TRACE(c.db);
		ASSERT_TRUE(mixer.SetFloat(Engine::AudioMixer::MusicVolume, c.db));
		EXPECT_NEAR(mixer.Gain(Engine::AudioGroup::Music), c.gain, 1e-4f);
		EXPECT_NEAR(output.CurrentLevel(voice), 0.8f * c.gain, 1e-4f);
	}
	float db = 0;
	// The level read back is the limited one, not the 40 that was set last.
	ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
	EXPECT_EQ(db, Engine::AudioMixer::MaxDb);

	// The effects group keeps its own level; a sound started while silenced is recorded as silent.
	mixer.SetFloat("EffectsVolume", -80);
	effects->PlayOneShot(jump);
	EXPECT_EQ(output.LastOf("jump")->level, 0);
	EXPECT_EQ(output.LastOf("jump")->groupDb, -80);
	EXPECT_EQ(mixer.Level(Engine::AudioGroup::Music), 20);

	// An unknown parameter name fails and logs one error that names it.
	EXPECT_FALSE(mixer.SetFloat("Master", 0));
	EXPECT_FALSE(mixer.SetFloat("EffectsVolume", std::nanf("")));
	EXPECT_EQ(mixer.Level(Engine::AudioGroup::Effects), -80);
	EXPECT_EQ(world.GetLog().Count("Master", Engine::Log::Level::Error), 1);
}

TEST(AudioClip, LengthComesFromTheWaveHeaderOrADescription)
{
	const auto root = std::filesystem::temp_directory_path() / ("orbit_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
	std::filesystem::create_directories(root / "Audio");
	{
		// 0.5 s of 16-bit mono at 8000 Hz, with an extra chunk before the data.
		std::ofstream out(root / "Audio" / "beep.wav", std::ios::binary);
		auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
		auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
		const std::uint32_t data = 8000;
		out.write("RIFF", 4);
		// The 12 extra bytes are the LIST chunk: 8 of header, 3 of content and 1 of padding.
		u32(36 + 12 + data);
		out.write("WAVEfmt ", 8);
		u32(16);
		u16(1);
		u16(1);
		u32(8000);
		// 8000 samples a second at 2 bytes each; with 8000 bytes of data this makes half a second.
		u32(16000);
		u16(2);
		u16(16);
		out.write("LIST", 4);
		u32(3);
		out.write("abc\0", 4);
		out.write("data", 4);
		u32(data);
		out << std::string(data, '\0');
		// These unnamed streams close at the end of their statement, and the wave stream closes
		// with the block, so all files are complete before loading starts.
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
		std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		// Dropping the last 10 bytes leaves the final page incomplete, so the end of the stream
		// cannot be read and loading must fail.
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
	EXPECT_EQ(log.Count("Unreadable audio clip", Engine::Log::Level::Error), 2);
}
