#pragma once

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

#include <filesystem>
#include <random>
#include <string>

// A fresh world for the interface tests: its own empty data folder (removed afterwards), a captured
// log and an interface canvas; steps at 60 frames per second.
struct UiWorld {
	static constexpr float FrameTime = 1.0f / 60.0f;

	static std::filesystem::path FreshDir()
	{
		std::random_device device;
		return std::filesystem::temp_directory_path() / ("orbit-ui-" + std::to_string(device()) + std::to_string(device()));
	}

	std::filesystem::path dir = FreshDir();
	Engine::World world{TestSupport::AssetsWorld(dir)};
	Engine::Object *canvas = nullptr;

	UiWorld()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		canvas = &world.CreateObject("Canvas");
		canvas->AddComponent<Engine::Canvas>();
	}
	~UiWorld() { std::filesystem::remove_all(dir); }

	// Runs frames until the given game seconds have passed (from now).
	void RunFor(double seconds)
	{
		const double until = world.GetTime().time + seconds - 1e-6;
		while (world.GetTime().time < until)
			world.Step(FrameTime);
	}
	void Frames(int count)
	{
		for (int i = 0; i < count; ++i)
			world.Step(FrameTime);
	}
	double Now() const { return world.GetTime().time; }
};
