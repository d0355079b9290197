#pragma once

#include "engine/Math.h"

#include <functional>

namespace Game {

// Full-screen interface effects.
class Effects {
public:
	// Fades a full-screen colour from one alpha to another over the given seconds, then runs
	// endAction (if given) and removes the fade image half a second later.
	static void FadeScreen(Engine::Color color, float fromAlpha, float toAlpha, float fadeTimeSeconds, std::function<void()> endAction);
};

}  // namespace Game
