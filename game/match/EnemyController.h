#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Game {

// An endless-mode trap that travels against the planet's turn: a runner alternates a walking
// and a charging phase, a jumper keeps one pace.
class EnemyController : public Engine::Component {
public:
	// How the trap moves.
	enum class Type {
		Runner = 0,
		Jumper = 1,
	};

	// Effect made where the trap is destroyed, if set.
	Engine::TemplateRef fxDeath;
	// The trap's animation player.
	Engine::Handle<Engine::AnimationPlayer> anim;
	// The trap's own transform.
	Engine::Handle<Engine::Transform> thisTransform;
	Type type = Type::Runner;

	// A runner's walking phase (on the backward transform) and charging phase (on the fast one).
	static constexpr float WalkPhase = 3.0f;
	static constexpr float ChargePhase = 2.0f;
	// Seconds the destruction effect lives.
	static constexpr float FxLifetime = 0.5f;

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	// Re-parents the trap (keeping its world placement) to the transform, if it exists.
	void Ride(Engine::Transform *parent);
	// A runner's endless walk-and-charge cycle.
	Engine::Routine RunnerCycle();
};

}  // namespace Game
