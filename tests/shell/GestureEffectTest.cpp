/*
 * Checks small lobby and interface parts one at a time: number abbreviation, volume conversion,
 * screen fades, the safe area, the scale bar, button bounces and swipes. Most tests put an object
 * under the canvas, add the component, let frames pass and read back the transform. The number and
 * volume tests call static functions and need no world.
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

struct GestureEffectTest : ::testing::Test, PresentationWorld {
	// Returns the first live object of that name, or null. Tests use the null to show that an
	// object has gone, so destroyed objects still in the list must not match.
	Engine::Object *Named(const std::string &name)
	{
		for (const auto &o : world.Objects())
			if (!o->IsDestroyed() && o->Name() == name)
				return o.get();
		return nullptr;
	}
};

TEST(NumberLetters, AbbreviatesByThousandsRoundingHalvesToEven)
{
	struct Case {
		float value;
		const char *text;
	};
	// Abbreviation starts above 1000, so 1000 stays whole while 1000.5 becomes 1k. Halves go to
	// the even neighbour: 1.5 and 2.5 both give 2k, and 3.5 gives 4k. The unit is chosen before
	// rounding, which is why 999999 reads 1000k and not 1m.
	for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1000"}, Case{1000.5f, "1k"}, Case{1500, "2k"}, Case{2500, "2k"}, Case{3500, "4k"},
			 Case{999999, "1000k"}, Case{123456, "123k"}, Case{100000000, "100m"}, Case{2.5e12f, "2t"}})
		EXPECT_EQ(Game::NumberLetters::GetLetters(c.value), c.text) << c.value;
}

TEST(ConvertToDecibel, OnIsZeroOffIsMinusEighty)
{
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(1), 0);
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(0), -80);
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(-1), -80);
}

TEST_F(GestureEffectTest, AFadeEndsOnTheFirstFrameAtOrAfterItsTimeAndGoesHalfASecondLater)
{
	// A counter instead of a flag, so that a callback raised a second time would show. It is
	// checked again after the image has gone.
	int ended = 0;
	double endedAt = 0;
	Game::Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, [&] {
		++ended;
		endedAt = Now();
	});
	Frames(1);
	Engine::Object *image = Named("FadeImage");
	ASSERT_NE(image, nullptr);
	EXPECT_EQ(image->Parent(), canvas);
	RunFor(1.0);
	Frames(1);
	EXPECT_EQ(ended, 1);
	// The small tolerance allows for rounding in summed frame times. The upper bound of one and a
	// half frames rejects a callback that comes a frame too late.
	EXPECT_GE(endedAt, 1.0 - 1e-6);
	EXPECT_LT(endedAt, 1.0 + 1.5 * FrameTime);
	EXPECT_FLOAT_EQ(image->GetComponent<Engine::Image>()->color.a, 1);
	// The fade ended at about 1 s. The image is still there some 0.45 s later and gone 0.1 s after
	// that, which brackets the half second.
	RunFor(0.45);
	EXPECT_NE(Named("FadeImage"), nullptr);
	RunFor(0.1);
	EXPECT_EQ(Named("FadeImage"), nullptr);
	EXPECT_EQ(ended, 1);
}

TEST_F(GestureEffectTest, SafeAreaBecomesTheAnchors)
{
	world.GetScreen().SetSize(1000, 2000);
	world.GetScreen().SetSafeArea({50, 100, 900, 1700});
	Engine::Object &holder = world.CreateObject("Safe", canvas);
	holder.AddComponent<Game::CanvasSafeArea>();
	Frames(1);
	const Engine::RectTransform &rect = Engine::RectTransform::Of(holder);
	// Each anchor is an edge of the safe area divided by the screen size: 50 / 1000 and 100 / 2000
	// give 0.05, (50 + 900) / 1000 gives 0.95 and (100 + 1700) / 2000 gives 0.9.
	EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
	EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.9f);
	// A turned phone or a resized window: the anchors follow the new safe area.
	world.GetScreen().SetSize(2000, 1000);
	// Here the area spans the full height, so the vertical anchors become 0 and 1, while 100 /
	// 2000 and 1900 / 2000 keep the horizontal ones.
	world.GetScreen().SetSafeArea({100, 0, 1800, 1000});
	Frames(1);
	EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMin.y, 0);
	EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
	EXPECT_FLOAT_EQ(rect.anchorMax.y, 1);
}

// On a screen of another size than the reference the fade still covers exactly the screen.
TEST_F(GestureEffectTest, AFadeCoversTheScreenAtAnySize)
{
	for (const Engine::Vec2 size : {Engine::Vec2{750, 1334}, Engine::Vec2{1170, 2532}, Engine::Vec2{1536, 2048}}) {
		world.GetScreen().SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
		Game::Effects::FadeScreen(Engine::Color::Black(), 1, 0, 1, {});
		Frames(1);
		Engine::Object *image = nullptr;
		for (const auto &o : world.Objects())
			if (!o->IsDestroyed() && o->Name() == "FadeImage")
				image = o.get();
		ASSERT_NE(image, nullptr);
		const Engine::Rect shown = Engine::RectTransform::Of(*image).ScreenRect();
		EXPECT_NEAR(shown.x, 0, 0.5f);
		EXPECT_NEAR(shown.y, 0, 0.5f);
		EXPECT_NEAR(shown.width, size.x, 0.5f);
		EXPECT_NEAR(shown.height, size.y, 0.5f);
		// The fade would outlive this pass of the loop. Destroying its image by hand and stepping
		// a frame leaves the next size with just its own image to find.
		world.Destroy(*image);
		Frames(1);
	}
}

TEST_F(GestureEffectTest, ScaleBarInsetFollowsThePercentAndCapsAtOne)
{
	Engine::Object &holder = world.CreateObject("Bar", canvas);
	Engine::RectTransform::Of(holder).sizeDelta = {400, 40};
	Engine::Object &fill = world.CreateObject("Fill", &holder);
	Engine::RectTransform::Of(fill).Stretch();
	for (const bool inverse : {false, true}) {
		auto &bar = holder.AddComponent<Game::ScaleBar>();
		bar.scaleBar = Engine::RectTransform::Of(fill);
		bar.inverse = inverse;
		// The width is taken from the holder's size as soon as the component is added, before any
		// call to Scale.
		ASSERT_FLOAT_EQ(bar.width, 400);
		for (const float p : {0.0f, 0.25f, 1.5f}) {
			bar.Scale(p);
			const float shown = std::min(p, 1.0f);
			EXPECT_FLOAT_EQ(bar.Percent(), shown);
			// OffsetMax.x is negative when the right edge is pulled in, so its negation is the
			// inset. At 0.25 of 400 the inset is 100, or 300 when inverse; 1.5 counts as 1 and
			// gives 400 or 0.
			EXPECT_FLOAT_EQ(-Engine::RectTransform::Of(fill).OffsetMax().x, inverse ? 400 - shown * 400 : shown * 400);
		}
		// The next pass adds another bar to the same holder, so this one is removed first and the
		// two never drive the fill together.
		world.Destroy(bar);
		Frames(1);
	}
}

TEST_F(GestureEffectTest, ButtonsBelowTheEffectBounceOnClickInactiveOnesIncluded)
{
	Engine::Object &panel = world.CreateObject("Panel", canvas);
	Engine::Object &hidden = world.CreateObject("Hidden", &panel);
	// The button's parent is inactive while the effect is added, so the effect has to find buttons
	// in inactive branches as well. The parent is switched on again before the click.
	hidden.SetActive(false);
	auto &button = world.CreateObject("Button", &hidden).AddComponent<Engine::Button>();
	Engine::RectTransform::Of(button.GetObject());
	panel.AddComponent<Game::ButtonBounceEffect>();
	hidden.SetActive(true);
	button.Click();
	RunFor(0.15);
	// The bounce is near its peak at 0.15 s and back at normal size by 0.35 s.
	EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.2f, 0.02f);
	RunFor(0.2);
	EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4);
}

TEST_F(GestureEffectTest, ADragOfTheThresholdIsASwipeOnePixelLessSnapsBack)
{
	world.GetScreen().SetDpi(160);
	Engine::Object &indicator = world.CreateObject("Indicator");
	auto &input = world.CreateObject("DragArea", canvas).AddComponent<Game::SwipeInput>();
	input.swiper = indicator.GetTransform();
	Frames(1);
	// The drags below are written for a threshold of 200 pixels, so a different value stops the
	// test here.
	ASSERT_EQ(input.ThresholdPixels(), 200);
	std::vector<Game::DraggedDirection> raised;
	input.OnDragEndEvent.AddListener([&](Game::DraggedDirection d) { raised.push_back(d); });
	// Plays one whole drag from a press at x = 500, with each delta measured from the previous
	// point. The wait at the end lets the indicator settle before another drag starts.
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
	// Ending at 700 is exactly 200 from the press and counts. Of the next two, 699 is one pixel
	// short and raises nothing, while 300 is 200 to the left.
	drag({510, 600, 700});
	ASSERT_EQ(raised.size(), 1u);
	EXPECT_EQ(raised[0], Game::DraggedDirection::Right);
	drag({510, 699});
	drag({490, 300});
	ASSERT_EQ(raised.size(), 2u);
	EXPECT_EQ(raised[1], Game::DraggedDirection::Left);
	// Starts leftward, ends to the right: the first event fixed the direction.
	drag({490, 800});
	// The end lies 300 pixels right of the press, well past the threshold, yet no event is raised
	// because it contradicts the direction fixed at the start.
	EXPECT_EQ(raised.size(), 2u);
	EXPECT_EQ(input.direction, Game::DraggedDirection::None);
	EXPECT_NEAR(indicator.GetTransform().Position().x, 0, 1e-3);
}

TEST_F(GestureEffectTest, EveryLobbyStartSetsTheSameDragThresholdForTheDensity)
{
	world.GetScreen().SetDpi(420);
	// Each return to the lobby starts a new swipe area in the same world.
	for (int visit = 0; visit < 3; ++visit) {
		// Earlier swipe areas stay in the world. The threshold must come from a fixed base, since
		// scaling the previous result again would make it grow with each visit.
		world.CreateObject("DragArea", canvas).AddComponent<Game::SwipeInput>();
		Frames(1);
		EXPECT_EQ(world.GetEventSystem().dragThreshold, 26) << "visit " << visit;
	}
}

}  // namespace
