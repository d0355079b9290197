#pragma once

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/match/BaseController.h"

#include <string>
#include <vector>

namespace Game {

// The endless mode: the player's runner alone on the planet while a random trap is spawned every
// three seconds. The match ends when the runner dies: its time is kept when it is the best, and two
// seconds later the end window shows the time survived and the best, whose continue goes back to the
// lobby. Nothing is banked.
class EndlessController : public BaseController {
public:
	// Parent of the player's runner.
	Engine::Handle<Engine::Transform> mainPlayerTransform;
	// The player's runner.
	Engine::Handle<Engine::Object> player;
	// Spawn points of traps.
	std::vector<Engine::Handle<Engine::Transform>> trapSpawn;
	// Trap templates: a copy tagged "Enemy" is a moving trap, one tagged "bomb" a bomb.
	std::vector<Engine::TemplateRef> trap;
	// The end window (EndlessResults); without one the run goes straight back.
	Engine::TemplateRef resultScreen;

	// Seconds between two traps.
	static constexpr float TrapInterval = 3.0f;
	// Seconds a bomb lives.
	static constexpr float BombLifetime = 7.0f;
	// Seconds between the runner's death and the end window.
	static constexpr float ReturnDelay = 2.0f;
	// The settings-store key of the best time survived, in seconds.
	static constexpr const char *BestTimeKey = "endless_best_time";

	// The running endless controller, or null outside an endless match.
	static EndlessController *Instance();

	// The trap routine: a random trap at a random spawn point every three seconds once the world moves.
	Engine::Routine CreateTrap();
	// Whether the runner has died.
	bool IsOver() const { return over; }
	// Game seconds of turning until the runner died (0 while it lives).
	double SurvivedSeconds() const { return survivedSeconds; }
	// The best time survived over the player's runs, in seconds (0 before the first).
	static double BestSeconds();
	// Whether this run set the best time.
	bool NewBest() const { return newBest; }

protected:
	void OnEnable() override;
	void Start() override;
	void Update() override;

private:
	// The runner is out: the time is kept when it is the best.
	void RunnerOut();
	// Shows the end window, or (without one) goes back at once.
	void ShowResults();

	bool started = false;
	bool over = false;
	bool newBest = false;
	double survivedSeconds = 0;
};

}  // namespace Game
