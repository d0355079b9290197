#include "engine/Log.h"
#include "engine/audio/AudioVoice.h"
#include "tests/platform/audio/MixedForTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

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
