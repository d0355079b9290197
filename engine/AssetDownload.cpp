/*
 * Keeps, per world, which asset folders are still to come and tells whether a path lies in one.
 */
#include "engine/AssetDownload.h"

#include "engine/World.h"

#include <algorithm>
#include <utility>

namespace Engine {

AssetDownload &AssetDownload::Of(World &world)
{
	return world.GetState<AssetDownload>();
}

void AssetDownload::SetPending(std::vector<std::string> coming)
{
	pending = true;
	folders = std::move(coming);
}

bool AssetDownload::Awaited(std::string_view path) const
{
	if (!pending)
		return false;
	// "Audio" covers "Audio/Kill" but not "AudioOld/Kill"; the size test comes first to keep the
	// index in range.
	return folders.empty() || std::any_of(folders.begin(), folders.end(), [path](const std::string &folder) {
		return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
	});
}

}  // namespace Engine
