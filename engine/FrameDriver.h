#pragma once

#include "engine/Math.h"

#include <string>

namespace Engine {

// What runs a world's frames on a platform (headless, a desktop window, a browser's main loop): it
// steps the world one frame at a time and feeds input to it. Code above the engine that plays a world
// (the session loop) gets one handed in and never knows which platform it runs on.
class FrameDriver {
public:
	virtual ~FrameDriver() = default;

	// The nominal seconds of one frame (fixed headless; the display's frame time in a window).
	virtual float FrameTime() const = 0;
	// Runs one frame: input due now reaches the world, the world steps (and, with a window, presents).
	virtual void Step() = 0;

	// A press at a screen position (pixels from the bottom left) in the next frame.
	virtual void Press(Vec2 position) = 0;
	// A pointer move in the next frame.
	virtual void Move(Vec2 position) = 0;
	// A release in the next frame.
	virtual void Release(Vec2 position) = 0;
	// The back key in the next frame.
	virtual void BackKey() = 0;
	// Text typed in the next frame (UTF-8; "\b" erases a character, "\n" ends an edit).
	virtual void Type(const std::string &text) = 0;
};

}  // namespace Engine
