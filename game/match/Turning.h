#pragma once

namespace Game {

// The match's four turning transforms at the planet's centre, which the hazards ride.
enum class Turning {
	// +1 times the planet's rate: the planet, ground projectiles, graves, pick-ups.
	Planet = 0,
	// +2 times the rate.
	Rocket = 1,
	// -1 times the rate.
	Back = 2,
	// -2 times the rate.
	BackFast = 3,
};

}  // namespace Game
