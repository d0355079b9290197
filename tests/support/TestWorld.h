#pragma once

#include "engine/World.h"

#include <cstdint>
#include <filesystem>

namespace TestSupport {

// World options with the game's staged assets, a data folder and a seed.
inline Engine::WorldOptions AssetsWorld(const std::filesystem::path &dataDir, std::uint64_t seed = 1)
{
	Engine::WorldOptions options;
	options.seed = seed;
	options.assetsDir = ORBIT_ASSETS_DIR;
	options.dataDir = dataDir;
	return options;
}

}  // namespace TestSupport
