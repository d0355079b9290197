#pragma once

#include "tests/ui/UiWorld.h"

#include "content/ContentLoader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "ui/AudioController.h"
#include "ui/CoinCountSound.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// Keeps the clip of every voice started and which voices are still on.
struct Recorder : Engine::AudioOutput {
	std::vector<std::string> started;
	std::set<std::uint64_t> on;
	std::map<std::uint64_t, std::string> names;
	void Play(const Engine::AudioVoice &voice, float) override
	{
		started.push_back(voice.clip);
		on.insert(voice.id);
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

// An interface world with the audio hub, recording every voice; the sounds of the roles it plays.
struct SoundWorld : ::testing::Test, UiWorld {
	Recorder &out = world.GetAudio().AttachOutput<Recorder>();
	const Game::ContentLoader &content = Game::ContentLoader::Of(world);
	const std::string ticks = content.RoleSound("coinsCountUp").name;
	const std::string coin = content.RoleSound("coin").name;
	const std::string opening = content.RoleSound("windowOpen").name;

	SoundWorld()
	{
		Game::AudioController::Create(world, "", "");
		Frames(1);
		out.started.clear();
	}
};

// A template of one object named after it with a component of type W.
template <class W>
Engine::TemplateRef WindowOf(const std::string &name)
{
	return Engine::MakeTemplate(name, [name](Engine::World &w) -> Engine::Object & {
		Engine::Object &root = w.CreateObject(name);
		root.AddComponent<W>();
		return root;
	});
}
