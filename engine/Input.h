#pragma once

#include "engine/InputEvent.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Engine {

// The phase of a touch in this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen; positions in pixels from the bottom left.
struct Touch {
	int fingerId = 0;
	Vec2 position;
	Vec2 deltaPosition;
	TouchPhase phase = TouchPhase::Began;
};

// This frame's pointer, touches and keys. Backends and scripts queue raw events; the frame's
// input step applies them, so every component of a frame sees the same state.
class Input {
public:
	// Raw events, applied at the next frame's input step.
	void QueuePress(Vec2 position, int finger = 0);
	void QueueMove(Vec2 position, int finger = 0);
	void QueueRelease(Vec2 position, int finger = 0);
	void QueueBackKey();
	// Typed text (UTF-8; '\b' erases, '\n' ends an edit), applied at the next frame's input step.
	void QueueText(const std::string &typed);
	// The events queued for the next frame, in order (a recorder reads them, a replay replaces them).
	std::vector<InputEvent> &Queued() { return queue; }

	// Applies the queued events (the frame's input step).
	void BeginFrame();

	// The primary pointer (finger 0) went down this frame, is held, went up this frame.
	bool PointerDown() const { return pointerDown; }
	bool PointerHeld() const { return pointerHeld; }
	bool PointerUp() const { return pointerUp; }
	// Where the primary pointer is, or was last.
	Vec2 PointerPosition() const { return pointerPosition; }
	// Touches on the screen this frame, including those that ended in it.
	const std::vector<Touch> &Touches() const { return touches; }
	int TouchCount() const { return static_cast<int>(touches.size()); }
	// The back key (Escape on a desktop) went down this frame.
	bool BackKeyDown() const { return backKey; }
	// The text typed this frame.
	const std::string &Typed() const { return typed; }

private:
	Touch *FindTouch(int finger);

	std::vector<InputEvent> queue;
	std::vector<Touch> touches;
	Vec2 pointerPosition;
	bool pointerDown = false;
	bool pointerHeld = false;
	bool pointerUp = false;
	bool backKey = false;
	std::string typed;
};

}  // namespace Engine
