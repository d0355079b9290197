// The game executable: parses the options and runs the game headless (a window comes later).
#include "app/PlayOptions.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/headless/HeadlessDriver.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
	std::vector<std::string> args(argv + 1, argv + argc);
	std::string error;
	const auto options = App::PlayOptions::Parse(args, error);
	if (!options) {
		std::fprintf(stderr, "orbit_runners: %s (see --help)\n", error.c_str());
		return 2;
	}
	if (options->help) {
		std::fputs(App::PlayOptions::Usage().c_str(), stdout);
		return 0;
	}
	if (!options->headless) {
		std::fprintf(stderr, "orbit_runners: only --headless runs are available in this build\n");
		return 2;
	}

	Engine::WorldOptions worldOptions;
	worldOptions.seed = options->seed;
	worldOptions.dataDir = options->dataDir;
	Engine::World world(worldOptions);
	world.Scenes().Register("Empty", [](Engine::World &) {});
	world.Scenes().LoadNow("Empty");

	Platform::HeadlessDriver driver(world, options->frameTime);
	driver.RunFrames(options->frames);
	std::printf("{\"frames\": %llu, \"game_seconds\": %.3f}\n", static_cast<unsigned long long>(world.GetTime().frameCount), world.GetTime().time);
	return 0;
}
