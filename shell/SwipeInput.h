#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace Engine {
class Transform;
}

namespace Game {

// Which way a carousel drag went, fixed by its first drag event.
enum class DraggedDirection { Right = 0, Left = 1, None = 2 };

// The lobby's drag area: a drag turns the character carousel, its end snaps it to a place, and a long
// enough drag flies the indicator out and back and raises OnDragEndEvent.
class SwipeInput : public Engine::Component, public Engine::PointerHandler {
public:
	// An indicator that follows the finger.
	Engine::Handle<Engine::Transform> swiper;
	// The swipe distance in reference pixels (scaled by the screen's density).
	int threshold = 200;
	// The world x to which the indicator flies on a swipe.
	int x = 5;
	DraggedDirection direction = DraggedDirection::None;
	// The indicator's home position.
	Engine::Vec2 swiperPosition;
	// Raised with the direction once a swipe's indicator has arrived.
	Engine::UiEvent<DraggedDirection> OnDragEndEvent;

	// Whether drags are taken (false while a swipe's indicator flies out).
	void DragEnabled(bool value) { dragEnabled = value; }
	bool IsDragEnabled() const { return dragEnabled; }
	// The swipe distance in screen pixels for the screen's density.
	int ThresholdPixels() const;

	bool TakesDrag() const override { return true; }
	// The first drag event fixes the direction; later ones turn the carousel.
	void OnDrag(const Engine::PointerEvent &event) override;
	void OnEndDrag(const Engine::PointerEvent &event) override;

protected:
	void Start() override;

private:
	bool dragEnabled = true;
};

}  // namespace Game
