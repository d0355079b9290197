#pragma once

#include "engine/World.h"

namespace Game {

// The current world's registered instance of T (World::SetInstance), or null when there is no
// current world, none is registered, or its object is gone or being destroyed.
template <class T>
T *LiveInstance()
{
	if (!Engine::World::HasCurrent())
		return nullptr;
	T *live = Engine::World::Current().template GetInstance<T>();
	return live && !live->GetObject().IsDestroyed() ? live : nullptr;
}

}  // namespace Game
