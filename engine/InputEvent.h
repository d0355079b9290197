#pragma once

#include "engine/Math.h"

#include <string>

namespace Engine {

// One raw input event as a frame's input step takes it: a press, move or release of a finger at a screen
// position (pixels from the bottom left), the back key, or typed text (UTF-8; '\b' erases, '\n' ends an edit).
struct InputEvent {
	enum Kind { Press, Move, Release, Back, Text };
	Kind kind = Press;
	int finger = 0;
	Vec2 position;
	std::string text;

	bool operator==(const InputEvent &) const = default;
};

}  // namespace Engine
