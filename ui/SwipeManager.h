#pragma once

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// Detects quick swipes of the pointer or a touch: a release within timeThreshold seconds of the
// press, far enough from it, raises one horizontal and one vertical event at most.
class SwipeManager : public Engine::Component {
public:
	// Pixels a swipe must cover on an axis.
	float swipeThreshold = 50;
	// Seconds a swipe may take at most (wall clock).
	float timeThreshold = 0.3f;
	Engine::UiEvent<> OnSwipeLeft;
	Engine::UiEvent<> OnSwipeRight;
	Engine::UiEvent<> OnSwipeUp;
	Engine::UiEvent<> OnSwipeDown;
	// The latest position (despite the name).
	Engine::Vec2 fingerDown;
	Engine::LocalDateTime fingerDownTime;
	// The press position (despite the name).
	Engine::Vec2 fingerUp;
	Engine::LocalDateTime fingerUpTime;

protected:
	void Update() override;

private:
	void Pressed(Engine::Vec2 position);
	void Released(Engine::Vec2 position);
	void CheckSwipe();
};

}  // namespace Game
