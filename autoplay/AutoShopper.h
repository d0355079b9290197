#pragma once

#include "engine/ui/UiEvent.h"

namespace Engine {
class World;
}

namespace Sim {

// The automatic player's part between matches, as a keen player uses the lobby's windows: it takes the
// free gift when it is due, watches a video for coins when the collection offers one, buys a random
// skin whenever it has the coins, and now and then puts a new look on at once.
class AutoShopper {
public:
	// One visit in three wears the revealed skin at once (when its character is unlocked).
	static constexpr int WearOneIn = 3;

	explicit AutoShopper(Engine::World &world);
	~AutoShopper();
	AutoShopper(const AutoShopper &) = delete;
	AutoShopper &operator=(const AutoShopper &) = delete;

	// Goes through the windows once; every window it opens is closed again.
	void Visit();

	// Videos that paid, notices that no video could be shown, and skins bought, over the run.
	int AdsWatched() const { return adsWatched; }
	int AdNotices() const { return adNotices; }
	int SkinsBought() const { return skinsBought; }
	// Skin slots the player owns, over every character.
	static int SkinsOwned();
	// Skin slots there are, over every character.
	static int SkinsTotal();

private:
	void TakeFreeGift();
	void WatchVideo();
	// Buys one skin; false when nothing was bought.
	bool BuySkin();

	Engine::World &world;
	int adsWatched = 0;
	int adNotices = 0;
	int skinsBought = 0;
	Engine::ListenerId paid, notice;
};

}  // namespace Sim
