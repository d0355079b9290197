#pragma once

#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A world that keeps its log and notes what happened at which game time; the tween tests' fixture.
struct TweenWorld : ::testing::Test {
	Engine::World world;
	// What happened and at which game time.
	std::vector<std::pair<std::string, double>> journal;

	TweenWorld()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
	}
	// Runs frames of the given length for about the given seconds.
	void Run(double seconds, float frame = 0.05f)
	{
		const int frames = static_cast<int>(seconds / frame + 0.5);
		for (int i = 0; i < frames; ++i)
			world.Step(frame);
	}
	std::function<void()> Note(std::string what)
	{
		return [this, what] { journal.emplace_back(what, world.GetTime().time); };
	}
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for (const auto &entry : journal)
			names.push_back(entry.first);
		return names;
	}
	Engine::Transform &Make(const char *name) { return world.CreateObject(name).GetTransform(); }
	Engine::Tween MoveX(Engine::Transform &t, float to, float duration) { return Engine::Tween::LocalMoveX(world, t, to, duration).SetEase(Engine::Ease::Linear); }
};
