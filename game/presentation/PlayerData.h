#pragma once

#include <string>

namespace Game {

// An identity a runner shows: a player name and a country tag.
struct PlayerData {
	std::string playerName;
	// The country tag (the name of a flag sprite).
	std::string countryCountry;
};

}  // namespace Game
