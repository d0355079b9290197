#include "platform/audio/MixedAudioOutput.h"
#include "engine/Log.h"
#include "engine/audio/AudioVoice.h"
#include "tests/platform/audio/MixedForTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The sounds come after the start in a browser: a looping voice (the lobby's music) started before its
// file arrived plays once the output looks for it again; a sound meant to play once does not come late,
// and a looping voice stopped meanwhile stays stopped.
TEST(MixedAudioOutput, StartsALoopWhoseClipArrivedAfterItWasAskedFor)
{
	const std::filesystem::path shipped = std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio";
	struct Case {
		const char *name;
		bool loop;
		bool stopped;
		float volume;
		bool heard;
	};
	const Case cases[] = {
		{"a loop", true, false, 1, true},
		{"a sound played once", false, false, 1, false},
		{"a loop stopped before it arrived", true, true, 1, false},
		{"a loop turned down before it arrived", true, false, 0, false},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		const TestSupport::TempFolder folder("late-sounds");
		Engine::Log log;
		log.SetEcho(false);
		TestSupport::MixedForTest output(folder.path, log);
		Engine::AudioVoice voice;
		voice.id = 7;
		voice.clip = "LobbyMusic";
		voice.group = Engine::AudioGroup::Music;
		voice.loop = c.loop;
		voice.oneShot = !c.loop;
		output.Play(voice, 0);
		output.SetVolume(voice.id, c.volume);
		if (c.stopped)
			output.Stop(voice.id);
		EXPECT_EQ(output.Loudest(), 0.0f);

		std::filesystem::copy_file(shipped / "LobbyMusic.ogg", folder.path / "LobbyMusic.ogg");
		output.ForgetMissingClips();
		EXPECT_EQ(output.Loudest() > 0.01f, c.heard);
		EXPECT_EQ(output.Loudest() > 0.01f, c.heard) << "the loop goes on";
	}
}

namespace {

// The test's mixer with its plays held until told.
class HeldOutput : public TestSupport::MixedForTest {
public:
	HeldOutput(const std::filesystem::path &folder, Engine::Log &log) : MixedForTest(folder, log) { HoldPlays(); }
	void Start() { StartHeldPlays(); }
};

Engine::AudioVoice Looping(std::uint64_t id, Engine::AudioGroup group = Engine::AudioGroup::Effects)
{
	Engine::AudioVoice voice;
	voice.id = id;
	voice.clip = "Coin";
	voice.group = group;
	voice.loop = true;
	return voice;
}

}  // namespace

// Plays made while held wait undecoded (the clip's file may even arrive meanwhile) and start when
// released; what was said to them while they waited holds then.
TEST(MixedAudioOutput, HeldPlaysStartLaterAsTheyWereLeft)
{
	struct Case {
		const char *name;
		std::function<void(HeldOutput &)> whileHeld;
		bool sounds;
	};
	const std::vector<Case> cases = {
		{"plain", [](HeldOutput &) {}, true},
		{"stopped", [](HeldOutput &out) { out.Stop(1); }, false},
		{"volume to nothing", [](HeldOutput &out) { out.SetVolume(1, 0); }, false},
		{"group silenced", [](HeldOutput &out) { out.SetGroupLevel(Engine::AudioGroup::Effects, -80); }, false},
		{"other group silenced", [](HeldOutput &out) { out.SetGroupLevel(Engine::AudioGroup::Music, -80); }, true},
		{"other voice stopped", [](HeldOutput &out) { out.Stop(2); }, true},
	};
	for (const Case &c : cases) {
		const TestSupport::TempFolder folder(std::string("sounds-") + (c.sounds ? "on" : "off"));
		Engine::Log log;
		log.SetEcho(false);
		log.SetCapture(true);
		HeldOutput output(folder.path, log);
		output.Play(Looping(1), 0);
		EXPECT_EQ(output.Loudest(), 0) << c.name << ": nothing sounds while held";
		std::filesystem::copy_file(std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio" / "Coin.ogg", folder.path / "Coin.ogg");
		c.whileHeld(output);
		output.Start();
		EXPECT_EQ(output.Loudest() > 0.01f, c.sounds) << c.name;
		EXPECT_EQ(log.Count("has no file"), 0) << c.name << ": the clip is looked for only once started";
	}
}
