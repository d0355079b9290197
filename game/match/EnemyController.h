#pragma once

#include "engine/Template.h"
#include "game/match/MatchHazard.h"
#include "game/match/PaceCycle.h"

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

	// A runner's cycle: walking on the backward transform, then charging on the fast one.
	static constexpr PaceCycle RunnerPace{{Turning::Back, Turning::BackFast}, {3.0f, 2.0f}};
	// The turning a jumper rides all the time.
	static constexpr Turning JumperTurning = Turning::Back;

	// The cycle of a type that changes pace; null for a type that keeps one pace.
	static const PaceCycle *CycleOf(Type type) { return type == Type::Runner ? &RunnerPace : nullptr; }

protected:
	void Start() override;
	void Update() override;
	void OnDestroy() override;

private:
	// A runner's endless walk-and-charge cycle.
	Engine::Routine RunnerCycle();
};

}  // namespace Game
