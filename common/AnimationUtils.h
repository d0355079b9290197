#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"

#include <functional>

namespace Game {

// Helpers around animation players.
class AnimationUtils {
public:
	// Starts on parent a routine that waits until animation plays no clip (tested at once, then once per
	// frame) and then calls callback if given; the routine ends with parent's object, so a destroyed or
	// deactivated parent never calls back.
	static Engine::RoutineHandle WaitUntilComplete(Engine::AnimationPlayer &animation, Engine::Component &parent, std::function<void()> callback = nullptr);
};

}  // namespace Game
