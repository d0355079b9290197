#pragma once

#include "data/GameMode.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <memory>

namespace Game {

class BaseController;
class ControllerPvE;
class EndlessController;
class ProgressConfig;

// Enables, once when the game scene loads, the one match controller for the mode picked in the
// lobby and the player's total score, and removes the others.
class ModeChanger : public Engine::Component {
public:
	// The total-score thresholds.
	std::shared_ptr<const ProgressConfig> config;
	// The three-runner and five-runner PvE controllers and the endless one.
	Engine::Handle<ControllerPvE> controllerPvEPlayer3;
	Engine::Handle<ControllerPvE> controllerPvEPlayer5;
	Engine::Handle<EndlessController> endless;

	// The controller that was enabled, or null.
	static BaseController *core();

	// Picks and enables the controller for a mode and total score.
	void Choose(GameMode mode, float totalScore);

protected:
	void Awake() override;

private:
	// Enables a controller and makes it the core.
	static void Enable(BaseController *controller);
	// Removes a controller from the scene.
	void Remove(BaseController *controller);
};

}  // namespace Game
