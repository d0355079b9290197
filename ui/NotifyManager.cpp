/*
 * Keeps one live manager registered and destroys the object of a later one.
 */
#include "ui/NotifyManager.h"

#include "common/LiveInstance.h"
#include "engine/World.h"

namespace Game {

NotifyManager *NotifyManager::Instance()
{
	return LiveInstance<NotifyManager>();
}

void NotifyManager::Awake()
{
	// A registered manager already being destroyed does not block its successor.
	if (NotifyManager *registered = Instance(); registered && registered != this && !registered->GetObject().IsDestroyed()) {
		GetWorld().Destroy(GetObject());
		return;
	}
	GetWorld().SetInstance<NotifyManager>(this);
}

}  // namespace Game
