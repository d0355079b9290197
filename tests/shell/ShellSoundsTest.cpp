// The shell's own sounds: a coin counter ticks once per count and rings when done; a window that
// opens sounds, a kill banner does not.
#include "tests/game/presentation/PresentationWorld.h"

#include "content/ContentLoader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "game/presentation/KillAnnouncer.h"
#include "ui/AudioController.h"
#include "ui/CoinCountSound.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Keeps the clip of every voice started and which voices are still on.
struct Recorder : Engine::AudioOutput {
	// Keeps order and repeats, so Count() still includes clips that have already stopped, while
	// Sounding() looks only at voices in the on set.
	std::vector<std::string> started;
	std::set<std::uint64_t> on;
	std::map<std::uint64_t, std::string> names;
	void Play(const Engine::AudioVoice &voice, float) override
	{
		started.push_back(voice.clip);
		on.insert(voice.id);
		// Names outlive Stop(), and Play() fills both containers, so names.at() finds an entry for
		// each id still on.
		names[voice.id] = voice.clip;
	}
	void Stop(std::uint64_t id) override { on.erase(id); }
	void SetVolume(std::uint64_t, float) override {}
	void SetGroupLevel(Engine::AudioGroup, float) override {}
	int Count(const std::string &clip) const { return static_cast<int>(std::count(started.begin(), started.end(), clip)); }
	bool Sounding(const std::string &clip) const
	{
		return std::any_of(on.begin(), on.end(), [&](std::uint64_t id) { return names.at(id) == clip; });
	}
};

struct ShellSounds : ::testing::Test, PresentationWorld {
	// The world is a base class and so exists before these members. Their order matters too: the
	// clip names below are read through content.
	Recorder &out = world.GetAudio().AttachOutput<Recorder>();
	const Game::ContentLoader &content = Game::ContentLoader::Of(world);
	const std::string ticks = content.RoleSound("coinsCountUp").name;
	const std::string coin = content.RoleSound("coin").name;
	const std::string opening = content.RoleSound("windowOpen").name;

	ShellSounds()
	{
		Game::AudioController::Create(world, "", "");
		Frames(1);
		// Drops whatever started during set-up, so the counts in the tests begin at zero.
		out.started.clear();
	}
};

// Makes a template whose object carries just the window type W. The name is captured by value
// because the builder can run after the caller's string is gone.
template <class W>
Engine::TemplateRef WindowOf(const std::string &name)
{
	return Engine::MakeTemplate(name, [name](Engine::World &w) -> Engine::Object & {
		Engine::Object &root = w.CreateObject(name);
		root.AddComponent<W>();
		return root;
	});
}

}  // namespace

TEST_F(ShellSounds, ACountTicksOnceWhateverItsStepsAndRingsWhenDone)
{
	Engine::Object &counter = world.CreateObject("Coins", canvas);
	Game::CoinCountSound &sound = Game::CoinCountSound::On(counter);
	EXPECT_EQ(&Game::CoinCountSound::On(counter), &sound) << "one sound per counter";
	sound.End();
	EXPECT_TRUE(out.started.empty()) << "no ring without a count";

	sound.Begin();
	// Thirty frames pass under one Begin(): the ticking clip starts once and stays on, not once
	// per frame.
	for (int step = 0; step < 30; ++step)
		Frames(1);
	EXPECT_EQ(out.Count(ticks), 1);
	EXPECT_TRUE(out.Sounding(ticks));
	sound.End();
	EXPECT_FALSE(out.Sounding(ticks)) << "the ticks are cut short when the count is done";
	EXPECT_EQ(out.Count(coin), 1);
	// The first End() finished the count, so a repeated call must not ring again.
	sound.End();
	EXPECT_EQ(out.Count(coin), 1) << "one ring per count";
}

TEST_F(ShellSounds, OpeningAWindowSoundsButAKillBannerHasOnlyItsOwn)
{
	// Both windows open with the same arguments, so the count staying at 1 comes from the window's
	// type and not from how it was opened.
	Game::WindowManager &manager = Game::WindowManager::Instance();
	ASSERT_TRUE(manager.Open(WindowOf<Game::Window>("Plain"), true, true));
	EXPECT_EQ(out.Count(opening), 1);
	ASSERT_TRUE(manager.Open(WindowOf<Game::KillAnnouncer>("Banner"), true, true));
	EXPECT_EQ(out.Count(opening), 1);
}
