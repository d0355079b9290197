#pragma once

namespace Engine {

class World;

// Whether every asset is in: a platform that downloads part of the assets after the start (a browser)
// marks them pending until they arrive; everywhere else they are all in from the start.
class AssetDownload {
public:
	// The download state of a world.
	static AssetDownload &Of(World &world);
	// Part of the assets is still on its way.
	void SetPending() { pending = true; }
	// The rest has arrived.
	void SetReady() { pending = false; }
	// Whether every asset can be read now.
	bool Ready() const { return !pending; }

private:
	bool pending = false;
};

}  // namespace Engine
