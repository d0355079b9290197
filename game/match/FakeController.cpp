/*
 * Raises isTimelineFinished, which traps and taps wait for, then destroys its object.
 */
#include "game/match/FakeController.h"

#include "data/DataController.h"
#include "engine/World.h"

namespace Game {

void FakeController::OnEnable()
{
	DataController::Instance().isTimelineFinished = true;
	GetWorld().Destroy(GetObject());
}

}  // namespace Game
