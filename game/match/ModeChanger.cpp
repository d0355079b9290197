#include "game/match/ModeChanger.h"

#include "common/LiveInstance.h"
#include "data/DataController.h"
#include "data/ProgressConfig.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"

namespace Game {

BaseController *ModeChanger::core()
{
	return LiveInstance<BaseController>();
}

void ModeChanger::Awake()
{
	DataController &data = DataController::Instance();
	Choose(data.currentMode, data.TotalScore());
}

void ModeChanger::Choose(GameMode mode, float totalScore)
{
	const ProgressConfig thresholds = config ? *config : DataController::Instance().Constants();
	ControllerPvE *three = controllerPvEPlayer3.Get();
	ControllerPvE *five = controllerPvEPlayer5.Get();
	EndlessController *lone = endless.Get();
	if (mode == GameMode::PvE && totalScore < thresholds.allPlayersThreshold) {
		Remove(five);
		Enable(three);
		return;
	}
	if (mode == GameMode::PvE && totalScore < thresholds.allGameModesThreshold) {
		Remove(three);
		Enable(five);
		return;
	}
	switch (mode) {
	case GameMode::PvE:
		Remove(three);
		Remove(lone);
		Enable(five);
		break;
	case GameMode::Endless:
		Remove(three);
		Remove(five);
		Enable(lone);
		break;
	case GameMode::PvP:
		// The PvP mode has no match of its own: the five-runner match, whose bots already pose
		// as other players, stands in for it rather than leaving the player on an empty planet.
		Remove(three);
		Remove(lone);
		Enable(five);
		break;
	default: GetWorld().GetLog().Error("Default case: no match for mode " + std::to_string(static_cast<int>(mode))); break;
	}
}

void ModeChanger::Enable(BaseController *controller)
{
	if (!controller)
		return;
	controller->GetWorld().SetInstance<BaseController>(controller);
	controller->SetEnabled(true);
}

void ModeChanger::Remove(BaseController *controller)
{
	if (controller)
		GetWorld().Destroy(*controller);
}

}  // namespace Game
