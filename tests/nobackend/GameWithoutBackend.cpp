// The game library on its own, with no backend linked: a world loads the game scene and a match runs.
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char **argv)
{
	if (argc != 3) {
		std::fprintf(stderr, "usage: %s ASSETS_DIR DATA_DIR\n", argv[0]);
		return 2;
	}
	std::filesystem::remove_all(argv[2]);
	Engine::WorldOptions options;
	options.assetsDir = argv[1];
	options.dataDir = argv[2];
	Engine::World world(options);
	world.GetLog().SetEcho(false);
	Game::GameScene::Register(world);
	world.Scenes().LoadNow(Game::GameScene::sceneName);
	for (int frame = 0; frame < 600; ++frame)
		world.Step(1.0f / 60.0f);
	const Game::ControllerPvE *match = Game::ControllerPvE::Instance();
	const bool ran = match && match->TurningSeconds() > 0;
	std::filesystem::remove_all(argv[2]);
	if (!ran) {
		std::fprintf(stderr, "the match did not run\n");
		return 1;
	}
	return 0;
}
