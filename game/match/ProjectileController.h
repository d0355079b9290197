#pragma once

#include "engine/CircleCollider.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "game/match/MatchHazard.h"
#include "game/match/PaceCycle.h"

#include <string>

namespace Game {

class BaseController;
class ControllerPvE;

// Anything on the planet a runner can touch other than another runner: dropped projectiles,
// obstacles, graves, shield pick-ups and bombs. It rides one of the match's turning transforms.
class ProjectileController : public MatchHazard {
public:
	// What the object is; decides its movement, its animation and where runners drop it.
	enum class Type {
		Egg = 0,
		Shit = 1,
		Pumpkin = 2,
		Rocket = 3,
		Ghost = 4,
		Grave = 5,
		Obstacle = 6,
		Shield = 7,
		Endless = 8,
		Snowball = 9,
	};

	// The runner that dropped it; empty for objects no runner dropped.
	Engine::Handle<Engine::Object> owner;
	// The dropping runner's name, reported as the killer; templates carry their own for the rest.
	std::string ownerName;
	// A runner that touches it does not destroy it (fixed obstacles).
	bool undestructable = false;
	// The trigger collider; templates carry it disabled and it is enabled 0.3 s after start-up.
	Engine::Handle<Engine::CircleCollider> collider;
	// Effect made where the object is destroyed, if set.
	Engine::TemplateRef FxDeath;
	// The PvE match controller, taken at start-up; empty in an endless match.
	Engine::Handle<ControllerPvE> gameController;
	Type type = Type::Egg;

	// Seconds after start-up before the collider is enabled.
	static constexpr float ColliderDelay = 0.3f;
	// Scale the object grows to at start-up, and the seconds it takes.
	static constexpr float GrownScale = 0.85f;
	static constexpr float GrowTime = 0.2f;
	// An egg's cycle (rolling on the rocket transform, resting on the planet) and a ghost's.
	static constexpr PaceCycle EggCycle{{Turning::Rocket, Turning::Planet}, {0.8f, 0.8f}};
	static constexpr PaceCycle GhostCycle{{Turning::Rocket, Turning::Planet}, {0.6f, 0.6f}};

	// The local height above a runner's slot at which a runner drops this type; false for types
	// dropped at the runner's own position.
	static bool DropHeight(Type type, float &height);
	// The cycle of a type that changes pace; null for the types that keep the pace of what they ride.
	static const PaceCycle *CycleOf(Type type);

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	// Rides the cycle's turnings phase after phase, playing the clip (if any) as each cycle begins.
	Engine::Routine Cycle(PaceCycle cycle, const char *clip);
	// The controller whose transforms this object rides: the PvE one, else the endless one.
	BaseController *Controller() const;
	// Colours the first sprite green when it is the player's own harmless projectile.
	void TintOwnProjectile();
};

}  // namespace Game
