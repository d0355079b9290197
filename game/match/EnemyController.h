#pragma once

#include "engine/Template.h"
#include "game/match/MatchHazard.h"

namespace Game {

// An endless-mode trap that travels against the planet's turn: a runner alternates a walking
// and a charging phase, a jumper keeps one pace.
class EnemyController : public MatchHazard {
public:
	// How the trap moves.
	enum class Type {
		Runner = 0,
		Jumper = 1,
	};

	// Effect made where the trap is destroyed, if set.
	Engine::TemplateRef fxDeath;
	Type type = Type::Runner;

	// A runner's walking phase (on the backward transform) and charging phase (on the fast one).
	static constexpr float WalkPhase = 3.0f;
	static constexpr float ChargePhase = 2.0f;

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	// A runner's endless walk-and-charge cycle.
	Engine::Routine RunnerCycle();
};

}  // namespace Game
