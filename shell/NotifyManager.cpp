/*
 * Keeps one live NotifyManager registered per world: a second one that wakes while the first still
 * lives destroys its own object instead of taking the slot.
 */
#include "shell/NotifyManager.h"

#include "engine/World.h"

namespace Game {

NotifyManager *NotifyManager::Instance()
{
	// Outside a running world there is nothing to look in, so callers get null and must test for
	// it.
	if (!Engine::World::HasCurrent())
		return nullptr;
	return Engine::World::Current().GetInstance<NotifyManager>();
}

void NotifyManager::Awake()
{
	if (NotifyManager *registered = Instance(); registered && registered != this && !registered->GetObject().IsDestroyed()) {
		GetWorld().Destroy(GetObject());
		return;
	}
	GetWorld().SetInstance<NotifyManager>(this);
}

}  // namespace Game
