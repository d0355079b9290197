#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

// Whether every asset is in: a platform that downloads part of the assets after the start (a browser)
// marks them pending until they arrive; everywhere else they are all in from the start.
class AssetDownload {
public:
	// The download state of a world.
	static AssetDownload &Of(World &world);
	// Part of the assets is still on its way: what lies in these folders of the assets ("Audio"), or
	// any asset when none is named.
	void SetPending(std::vector<std::string> folders = {});
	// The rest has arrived.
	void SetReady() { pending = false; }
	// Whether every asset can be read now.
	bool Ready() const { return !pending; }
	// Whether the asset at this path under the assets ("Audio/Kill") may still be on its way: one that
	// is not there yet is looked for again once the rest has arrived, and is no fault until then.
	bool Awaited(std::string_view path) const;

private:
	bool pending = false;
	std::vector<std::string> folders;
};

}  // namespace Engine
