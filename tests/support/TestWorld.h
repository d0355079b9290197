#pragma once

#include "engine/Log.h"
#include "engine/World.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>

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

// A world of its own on an assets folder and a data folder, its log captured rather than printed.
inline std::unique_ptr<Engine::World> CapturedWorld(const std::filesystem::path &dataDir, const std::filesystem::path &assetsDir)
{
	Engine::WorldOptions options;
	options.dataDir = dataDir;
	options.assetsDir = assetsDir;
	auto world = std::make_unique<Engine::World>(options);
	world->GetLog().SetEcho(false);
	world->GetLog().SetCapture(true);
	return world;
}

// The folders of the staged assets that the game's content is read from at start: the content
// records, the screens' layouts and the characters' sprite colour files.
inline constexpr std::initializer_list<const char *> ContentFolders = {"Content", "Layouts", "Sprites/Characters"};

// Copies folders of the staged assets (and the content's, when asked) into a test's own assets folder.
inline void CopyAssets(const std::filesystem::path &to, std::initializer_list<const char *> folders, bool withContent = true)
{
	auto copy = [&to](const char *folder) {
		const std::filesystem::path from = std::filesystem::path(ORBIT_ASSETS_DIR) / folder;
		if (!std::filesystem::exists(from))
			return;
		std::filesystem::create_directories((to / folder).parent_path());
		std::filesystem::copy(from, to / folder, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
	};
	for (const char *folder : folders)
		copy(folder);
	if (withContent)
		for (const char *folder : ContentFolders)
			copy(folder);
}

}  // namespace TestSupport
