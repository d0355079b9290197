#pragma once

#include "app/AssetsFolder.h"
#include "engine/World.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Bench {

// World options of a benchmark: the seed, the data folder and the assets staged beside the build.
inline Engine::WorldOptions WorldOptions(std::uint64_t seed, const std::filesystem::path &dataDir)
{
	Engine::WorldOptions options;
	options.seed = seed;
	options.dataDir = dataDir;
	std::string error;
	options.assetsDir = App::AssetsFolder::Find({}, App::AssetsFolder::ExecutableDir(nullptr), error);
	return options;
}

}  // namespace Bench
