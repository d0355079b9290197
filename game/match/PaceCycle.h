#pragma once

#include "game/match/Turning.h"

namespace Game {

// How a hazard that changes pace moves: it rides one turning transform for a phase, then the other
// for a phase, over and over, from the first phase on.
struct PaceCycle {
	// The turning ridden in each phase.
	Turning turning[2];
	// Seconds each phase lasts.
	float length[2];

	// The phase in which the hazard rides a turning (one that rides neither counts as in the first).
	constexpr int PhaseOn(Turning ridden) const { return ridden == turning[1] ? 1 : 0; }
};

}  // namespace Game
