#pragma once

#include "data/ConfigBase.h"

namespace Game {

// Total-score thresholds of the progression (record "progress_cfg").
class ProgressConfig : public ConfigBase {
public:
	// Total score from which PvE matches have five runners instead of three.
	float allPlayersThreshold = 2500;
	// The mode chooser's second total-score threshold.
	float allGameModesThreshold = 3000;
	// Total score above which the lobby offers the one-time free gift.
	float freeGiftThreshold = 1200;

	// A record from its JSON members.
	static ProgressConfig Read(RecordReader &reader);
};

}  // namespace Game
