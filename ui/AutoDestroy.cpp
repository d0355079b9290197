/*
 * Hands the delay to the world once, in Awake; later changes to the time have no effect.
 */
#include "ui/AutoDestroy.h"

#include "engine/World.h"

namespace Game {

void AutoDestroy::Awake()
{
	GetWorld().Destroy(GetObject(), time);
}

}  // namespace Game
