#pragma once

#include "engine/ui/PointerEvent.h"

namespace Engine {

// A component that hears the pointer. The event system sends presses, releases and clicks to the nearest
// press handler at or above the topmost element hit, and drags to the nearest drag handler there.
// Implement it beside Engine::Component (class X : public Component, public PointerHandler).
class PointerHandler {
public:
	virtual ~PointerHandler() = default;
	// Whether it takes presses, releases and clicks.
	virtual bool TakesPress() const { return false; }
	// Whether it takes drags.
	virtual bool TakesDrag() const { return false; }
	// The pointer went down on it.
	virtual void OnPointerDown(const PointerEvent &) {}
	// The pointer that went down on it came up (anywhere).
	virtual void OnPointerUp(const PointerEvent &) {}
	// Pressed and released on it, without a drag in between.
	virtual void OnPointerClick(const PointerEvent &) {}
	// The pointer pressed on it crossed the drag threshold.
	virtual void OnBeginDrag(const PointerEvent &) {}
	// The dragging pointer moved (delta since the last drag event).
	virtual void OnDrag(const PointerEvent &) {}
	// The dragging pointer came up.
	virtual void OnEndDrag(const PointerEvent &) {}
};

}  // namespace Engine
