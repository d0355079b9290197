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
// three seconds. The match ends when the runner dies; two seconds later the player goes back.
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

	// Seconds between two traps.
	static constexpr float TrapInterval = 3.0f;
	// Seconds a bomb lives.
	static constexpr float BombLifetime = 7.0f;
	// Seconds between the runner's death and the way back.
	static constexpr float ReturnDelay = 2.0f;

	// The running endless controller, or null outside an endless match.
	static EndlessController *Instance();

	// The trap routine: a random trap at a random spawn point every three seconds once the world moves.
	Engine::Routine CreateTrap();
	// Whether the runner has died.
	bool IsOver() const { return over; }
	// Game seconds of turning until the runner died (0 while it lives).
	double SurvivedSeconds() const { return survivedSeconds; }

protected:
	void OnEnable() override;
	void Start() override;
	void Update() override;

private:
	// Leaves the finished match for the lobby, through the scene flow when there is one.
	void ReturnToLobby();

	bool started = false;
	bool over = false;
	double survivedSeconds = 0;
};

}  // namespace Game
