#pragma once

namespace Game {

// What the lobby asks of the free-gift window once it is open; the window (a layer above the lobby)
// implements it.
class FreeGiftView {
public:
	virtual ~FreeGiftView() = default;
	// Grants the gift and plays its show.
	virtual void ShowCoins() = 0;
};

}  // namespace Game
