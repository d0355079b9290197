/*
 * Turns press and release pairs, from the pointer or from touches, into swipe events. Pressed
 * stores the start and its time, Released stores the end and calls CheckSwipe, which tests the
 * duration and then each axis separately. All sources share one set of positions and times.
 */
#include "ui/SwipeManager.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <cmath>

namespace Game {

void SwipeManager::Update()
{
	const Engine::Input &input = GetWorld().GetInput();
	if (input.PointerDown())
		Pressed(input.PointerPosition());
	if (input.PointerUp())
		Released(input.PointerPosition());
	for (const Engine::Touch &touch : input.Touches()) {
		if (touch.phase == Engine::TouchPhase::Began)
			Pressed(touch.position);
		else if (touch.phase == Engine::TouchPhase::Ended)
			Released(touch.position);
	}
}

void SwipeManager::Pressed(Engine::Vec2 position)
{
	fingerDown = fingerUp = position;
	fingerDownTime = GetWorld().GetClock().Now();
}

void SwipeManager::Released(Engine::Vec2 position)
{
	fingerDown = position;
	fingerUpTime = GetWorld().GetClock().Now();
	CheckSwipe();
}

void SwipeManager::CheckSwipe()
{
	const double seconds = static_cast<double>(fingerUpTime.UtcTicks() - fingerDownTime.UtcTicks()) / Engine::Clock::TicksPerSecond;
	if (seconds > timeThreshold)
		return;
	Engine::Log &log = GetWorld().GetLog();
	const float dx = fingerDown.x - fingerUp.x;
	if (std::abs(dx) > swipeThreshold) {
		// A press at (100, 200) released at (180, 210) gives dx 80 and dy 10: with a threshold of
		// 50, only the right swipe is raised.
		if (dx > 0) {
			OnSwipeRight.Invoke();
			log.Info("right");
		} else {
			OnSwipeLeft.Invoke();
			log.Info("left");
		}
	}
	const float dy = fingerDown.y - fingerUp.y;
	if (std::abs(dy) > swipeThreshold) {
		if (dy > 0) {
			OnSwipeUp.Invoke();
			log.Info("up");
		} else {
			OnSwipeDown.Invoke();
			log.Info("down");
		}
	}
	// The start moves to the release point, so the same release reported again measures 0 and
	// raises nothing.
	fingerUp = fingerDown;
}

}  // namespace Game
