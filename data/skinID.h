#pragma once

namespace Game {

// Ownership and wearing of one skin slot of a character.
struct skinID {
	bool unlocked = false;
	bool selected = false;
};

}  // namespace Game
