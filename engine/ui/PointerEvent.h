#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace Engine {

class Object;

// One pointer event as the event system sends it: where the pointer is, where it went down, how far it
// moved since the last event, and what it went down on. Positions are screen pixels from the bottom left.
struct PointerEvent {
	int pointerId = 0;
	Vec2 position;
	Vec2 pressPosition;
	Vec2 delta;
	// The object first hit when the pointer went down (an interface element or a world object).
	Handle<Object> pressObject;
	// Whether the pointer crossed the drag threshold since it went down.
	bool dragging = false;
};

}  // namespace Engine
