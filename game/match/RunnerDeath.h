#pragma once

namespace Game {

// How one runner went out of a match: what touched it, and the match's speed factor and turning time then.
struct RunnerDeath {
	// What killed the runner.
	enum class Cause {
		// A projectile another runner dropped.
		Projectile,
		// The runner's own projectile (only when own damage is on).
		OwnProjectile,
		// Something no runner dropped: an obstacle, a grave, a bomb.
		Hazard,
		// An endless-mode trap.
		Trap,
	};

	// The runner's id in the match (0 the player's runner, then the bots in slot order).
	int runner = 0;
	Cause cause = Cause::Hazard;
	// The match's speed factor at the death (1 at the start, up to BaseController::MaxAcceleration).
	float speedFactor = 1;
	// Game seconds the world had been turning.
	double seconds = 0;

	// The cause's name as printed: "projectile", "own projectile", "hazard" or "trap".
	static const char *Name(Cause cause)
	{
		switch (cause) {
		case Cause::Projectile: return "projectile";
		case Cause::OwnProjectile: return "own projectile";
		case Cause::Trap: return "trap";
		case Cause::Hazard: break;
		}
		return "hazard";
	}
};

}  // namespace Game
