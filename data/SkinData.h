#pragma once

#include "data/skinID.h"

#include <vector>

namespace Game {

// The skin slots of one character.
struct SkinData {
	// One entry per skin slot.
	std::vector<Game::skinID> skinID;
};

}  // namespace Game
