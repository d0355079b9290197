#pragma once

#include "data/ConfigBase.h"

namespace Game {

// Tunables of a match (record "game_cfg"); runners read jumpHeight.
class GameConfig : public ConfigBase {
public:
	float startSpeed = 20;
	float speedCoeff = 0.2f;
	float jumpHeight = 4;

	// A record from its JSON members.
	static GameConfig Read(RecordReader &reader);
};

}  // namespace Game
