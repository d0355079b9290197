/*
 * Turns pointer drags into carousel rotation and swipe events. The first OnDrag event only fixes
 * the direction; later ones move the indicator and turn the lobby's carousel. OnEndDrag then
 * compares the whole travel with the density-scaled threshold and either flies the indicator out
 * and raises OnDragEndEvent on arrival, or sends it home. dragEnabled shuts out new drags during
 * the flight out.
 */
#include "shell/SwipeInput.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvent.h"
#include "shell/LobbyController.h"

#include <algorithm>

namespace Game {

namespace {
// Degrees of carousel turn per pixel of drag and second of frame time.
constexpr float TurnPerPixel = 10;
constexpr float FlyOutTime = 0.25f;
constexpr float FlyHomeTime = 0.5f;

// Scales up only: 200 pixels become 400 at 320 dpi, while at 80 dpi the product is 100 and the
// maximum keeps 200.
int ScaledByDensity(int pixels, float dpi)
{
	return std::max(pixels, static_cast<int>(static_cast<float>(pixels) * dpi / 160.0f));
}
}  // namespace

int SwipeInput::ThresholdPixels() const
{
	return ScaledByDensity(threshold, GetWorld().GetScreen().Dpi());
}

void SwipeInput::Start()
{
	// The event system starts each scene at its default threshold, so this scales it once.
	Engine::EventSystem &events = GetWorld().GetEventSystem();
	// From the event system's default, not its current value: every lobby start sets the same threshold.
	events.dragThreshold = ScaledByDensity(Engine::EventSystem::DefaultDragThreshold, GetWorld().GetScreen().Dpi());
	if (Engine::Transform *indicator = swiper.Get()) {
		const Engine::Vec3 home = indicator->Position();
		swiperPosition = {home.x, home.y};
	}
}

void SwipeInput::OnDrag(const Engine::PointerEvent &event)
{
	if (!dragEnabled)
		return;
	if (direction == DraggedDirection::None) {
		// A tween still carrying the indicator home would compete with the finger for its
		// position.
		if (Engine::Transform *indicator = swiper.Get())
			GetWorld().Tweens().Kill(*indicator, true);
		const Engine::Vec2 along = event.position - event.pressPosition;
		direction = along.x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
		return;
	}
	if (Engine::Transform *indicator = swiper.Get()) {
		Engine::Vec3 local = indicator->LocalPosition();
		local.x += event.delta.x;
		indicator->SetLocalPosition(local);
	}
	// Dragging right lowers the angle: 6 pixels in a frame of 1/60 s turn it by 6 / 60 * 10 = 1
	// degree.
	if (LobbyController *lobby = LobbyController::Instance())
		lobby->SetCarouselAngle(lobby->CarouselAngle() - event.delta.x * GetWorld().GetTime().deltaTime * TurnPerPixel);
}

void SwipeInput::OnEndDrag(const Engine::PointerEvent &event)
{
	if (!dragEnabled)
		return;
	const int t = ThresholdPixels();
	if (LobbyController *lobby = LobbyController::Instance())
		lobby->Twist();
	const float dx = event.position.x - event.pressPosition.x;
	// The drag must end on the side where it began: one that starts rightwards and ends 300 pixels
	// to the left is no swipe.
	const bool swipe = (direction == DraggedDirection::Right && dx >= static_cast<float>(t)) || (direction == DraggedDirection::Left && dx <= -static_cast<float>(t));
	Engine::Transform *indicator = swiper.Get();
	Engine::World &world = GetWorld();
	const Engine::Vec3 home{swiperPosition.x, swiperPosition.y, 0};
	if (swipe) {
		dragEnabled = false;
		// Copied because direction is back at None before the callback runs.
		const DraggedDirection swiped = direction;
		const float outX = swiped == DraggedDirection::Right ? static_cast<float>(x) : -static_cast<float>(x);
		// The component may be gone when the flight ends, so the callback looks it up through a
		// handle.
		Engine::Handle<SwipeInput> self(this);
		auto arrived = [self, swiped, home] {
			SwipeInput *input = self.Get();
			if (!input)
				return;
			input->dragEnabled = true;
			if (Engine::Transform *back = input->swiper.Get())
				Engine::Tween::Move(input->GetWorld(), *back, home, FlyHomeTime);
			input->OnDragEndEvent.Invoke(swiped);
		};
		// Without an indicator the same callback runs after the same delay, so listeners still
		// hear of the swipe and drags are taken again.
		if (indicator)
			Engine::Tween::Move(world, *indicator, {outX, swiperPosition.y, 0}, FlyOutTime).OnComplete(arrived);
		else
			Invoke(arrived, FlyOutTime);
	} else if (indicator) {
		Engine::Tween::Move(world, *indicator, home, FlyHomeTime);
	}
	direction = DraggedDirection::None;
}

}  // namespace Game
