/*
 * Feeds drag events to SwipeInput and checks when a drag becomes a swipe. The first test sends
 * OnDrag and OnEndDrag by hand and listens for the raised direction, while the second reads the
 * threshold a starting swipe area sets in the shared event system. Screen density has to be set
 * before the component's first frame, since the expected thresholds belong to it.
 */
#include "tests/game/presentation/PresentationWorld.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "shell/LobbyController.h"
#include "shell/NumberLetters.h"
#include "shell/SwipeInput.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/CanvasSafeArea.h"
#include "ui/Effects.h"
#include "ui/ScaleBar.h"

#include <gtest/gtest.h>

namespace {

// A presentation world.
struct SwipeInputTest : ::testing::Test, PresentationWorld {};

TEST_F(SwipeInputTest, ADragOfTheThresholdIsASwipeOnePixelLessSnapsBack)
{
	world.GetScreen().SetDpi(160);
	Engine::Object &indicator = world.CreateObject("Indicator");
	auto &input = world.CreateObject("DragArea", canvas).AddComponent<Game::SwipeInput>();
	input.swiper = indicator.GetTransform();
	Frames(1);
	ASSERT_EQ(input.ThresholdPixels(), 200);
	std::vector<Game::DraggedDirection> raised;
	input.OnDragEndEvent.AddListener([&](Game::DraggedDirection d) { raised.push_back(d); });
	// Plays one drag from x = 500, giving each event the step since the last one, then runs 0.8 s
	// so the indicator is back at rest before the next drag.
	auto drag = [&](std::vector<float> xs) {
		Engine::PointerEvent event;
		event.pressPosition = {500, 500};
		float last = 500;
		for (const float x : xs) {
			event.position = {x, 500};
			event.delta = {x - last, 0};
			last = x;
			input.OnDrag(event);
		}
		input.OnEndDrag(event);
		RunFor(0.8);
	};
	// 700 - 500 is exactly the threshold of 200, which already counts.
	drag({510, 600, 700});
	ASSERT_EQ(raised.size(), 1u);
	EXPECT_EQ(raised[0], Game::DraggedDirection::Right);
	// Ends 199 pixels away, so nothing is raised and the list still has one entry before the
	// leftward drag adds the second.
	drag({510, 699});
	drag({490, 300});
	ASSERT_EQ(raised.size(), 2u);
	EXPECT_EQ(raised[1], Game::DraggedDirection::Left);
	// Starts leftward, ends to the right: the first event fixed the direction.
	drag({490, 800});
	EXPECT_EQ(raised.size(), 2u);
	EXPECT_EQ(input.direction, Game::DraggedDirection::None);
	EXPECT_NEAR(indicator.GetTransform().Position().x, 0, 1e-3);
}

TEST_F(SwipeInputTest, EveryLobbyStartSetsTheSameDragThresholdForTheDensity)
{
	world.GetScreen().SetDpi(420);
	// Each return to the lobby starts a new swipe area in the same world.
	for (int visit = 0; visit < 3; ++visit) {
		// Earlier areas stay in the world, so a threshold scaled from its current value would grow
		// with each visit instead of staying at 26.
		world.CreateObject("DragArea", canvas).AddComponent<Game::SwipeInput>();
		Frames(1);
		EXPECT_EQ(world.GetEventSystem().dragThreshold, 26) << "visit " << visit;
	}
}

}  // namespace
