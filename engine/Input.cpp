/*
 * Collects raw events in a queue and applies them in order once a frame, so the state a frame
 * reads holds until the next BeginFrame. A touch is created by its press, follows its moves and
 * stays listed through the frame in which it ends. Finger 0 also drives the primary pointer.
 */
#include "engine/Input.h"

#include <algorithm>

namespace Engine {

void Input::QueuePress(Vec2 position, int finger)
{
	queue.push_back({InputEvent::Press, finger, position, {}});
}

void Input::QueueMove(Vec2 position, int finger)
{
	queue.push_back({InputEvent::Move, finger, position, {}});
}

void Input::QueueRelease(Vec2 position, int finger)
{
	queue.push_back({InputEvent::Release, finger, position, {}});
}

void Input::QueueBackKey()
{
	queue.push_back({InputEvent::Back, 0, {}, {}});
}

void Input::QueueText(const std::string &typed)
{
	if (!typed.empty())
		queue.push_back({InputEvent::Text, 0, {}, typed});
}

Touch *Input::FindTouch(int finger)
{
	for (Touch &t : touches)
		if (t.fingerId == finger)
			return &t;
	return nullptr;
}

void Input::BeginFrame()
{
	// Touches that ended last frame are gone; the rest start the frame still.
	std::erase_if(touches, [](const Touch &t) { return t.phase == TouchPhase::Ended; });
	for (Touch &t : touches) {
		t.phase = TouchPhase::Stationary;
		t.deltaPosition = {};
	}
	pointerDown = pointerUp = backKey = false;
	typed.clear();

	for (const InputEvent &e : queue) {
		// Text has finger 0 and no position, so it is taken here, before it could move the pointer
		// to the origin.
		if (e.kind == InputEvent::Text) {
			typed += e.text;
			continue;
		}
		Touch *touch = FindTouch(e.finger);
		switch (e.kind) {
		case InputEvent::Press:
			if (!touch) {
				touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
			} else {
				// A finger lifted and pressed again within one frame reuses its touch, so a finger
				// never has two entries.
				touch->phase = TouchPhase::Began;
				touch->position = e.position;
			}
			if (e.finger == 0)
				pointerDown = true;
			break;
		case InputEvent::Move:
			if (touch && touch->phase != TouchPhase::Ended) {
				touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
				touch->position = e.position;
				// Began outlasts moves of the same frame, or the start of the touch would go
				// unseen.
				if (touch->phase != TouchPhase::Began)
					touch->phase = TouchPhase::Moved;
			}
			break;
		case InputEvent::Release:
			if (touch) {
				touch->deltaPosition = touch->deltaPosition + (e.position - touch->position);
				touch->position = e.position;
				// After a press and release in one frame the touch reads Ended, while pointerDown
				// and pointerUp are both set.
				touch->phase = TouchPhase::Ended;
				if (e.finger == 0)
					pointerUp = true;
			}
			break;
		case InputEvent::Back: backKey = true; break;
		case InputEvent::Text: break;
		}
		// A move without a touch still updates the position, as when a mouse hovers.
		if (e.finger == 0 && e.kind != InputEvent::Back)
			pointerPosition = e.position;
	}
	queue.clear();
	const Touch *primary = FindTouch(0);
	pointerHeld = primary && primary->phase != TouchPhase::Ended;
}

}  // namespace Engine
