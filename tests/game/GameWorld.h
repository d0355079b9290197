#pragma once

#include "tests/support/TempFolder.h"

#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/PlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace GameTest {

using TempFolder = TestSupport::TempFolder;

// A fresh world with an empty data folder, the game's assets and the game scene registered (or what
// the fixture installs instead); the log is captured, not printed.
class GameWorld : public ::testing::Test {
public:
	// What registers the world's scenes and templates.
	using Installer = void (*)(Engine::World &);

	// A world of its own (assets: the game's, unless told) with the game scene registered, or what
	// install registers (nothing when it is null: a session installs the game itself).
	static std::unique_ptr<Engine::World> Make(const std::filesystem::path &dataDir, std::uint64_t seed, const std::filesystem::path &assets = {},
		Installer install = &Game::GameScene::Register)
	{
		Engine::WorldOptions options;
		options.dataDir = dataDir;
		options.seed = seed;
		options.assetsDir = assets.empty() ? std::filesystem::path(ORBIT_ASSETS_DIR) : assets;
		auto made = std::make_unique<Engine::World>(options);
		made->GetLog().SetEcho(false);
		made->GetLog().SetCapture(true);
		if (install)
			install(*made);
		return made;
	}

protected:
	explicit GameWorld(Installer install = &Game::GameScene::Register) : owned(Make(folder.path, 5, {}, install)) {}

	TempFolder folder;
	std::unique_ptr<Engine::World> owned;
	Engine::World &world = *owned;
	static constexpr float Frame = 1.0f / 60.0f;

	Game::DataController &Data() { return Game::DataController::Instance(); }

	// Builds the game scene now and runs its first frame (the controllers set up their match).
	void LoadGame()
	{
		world.Scenes().LoadNow(Game::GameScene::sceneName);
		world.Step(Frame);
	}

	// Runs frames for the given game seconds.
	void Run(double seconds)
	{
		const double end = world.GetTime().time + seconds - 1e-6;
		while (world.GetTime().time < end)
			world.Step(Frame);
	}

	static Game::PlayerController &Runner(const Engine::Handle<Engine::Object> &object) { return *object->GetComponent<Game::PlayerController>(); }
};

}  // namespace GameTest
