/*
 * Runs screen fades in a stepped world and inspects the image object they create. One test follows
 * a fade through its callback to the removal of its image; the other compares the image's screen
 * rectangle with several screen sizes. Both find the image by its name, because FadeScreen's
 * result is not used.
 */
#include "tests/ui/UiWorld.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/CanvasSafeArea.h"
#include "ui/Effects.h"
#include "ui/ScaleBar.h"

#include <gtest/gtest.h>

namespace {

// An interface world that finds objects by name.
struct EffectsTest : ::testing::Test, UiWorld {
	// Returns the first match that is not destroyed, or null; destroyed objects are skipped so
	// that a removed image does not count as present.
	Engine::Object *Named(const std::string &name)
	{
		for (const auto &o : world.Objects())
			if (!o->IsDestroyed() && o->Name() == name)
				return o.get();
		return nullptr;
	}
};

TEST_F(EffectsTest, AFadeEndsOnTheFirstFrameAtOrAfterItsTimeAndGoesHalfASecondLater)
{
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
	EXPECT_GE(endedAt, 1.0 - 1e-6);
	// One and a half frames of slack allow the end to fall on the frame after 1 s, but no later.
	EXPECT_LT(endedAt, 1.0 + 1.5 * FrameTime);
	EXPECT_FLOAT_EQ(image->GetComponent<Engine::Image>()->color.a, 1);
	// The clock stands near 1.03 s here, so this stops at about 1.48 s, before the removal at 1.5
	// s, and the next run passes it.
	RunFor(0.45);
	EXPECT_NE(Named("FadeImage"), nullptr);
	RunFor(0.1);
	EXPECT_EQ(Named("FadeImage"), nullptr);
	EXPECT_EQ(ended, 1);
}

// On a screen of another size than the reference the fade still covers exactly the screen.
TEST_F(EffectsTest, AFadeCoversTheScreenAtAnySize)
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
		// Removed by hand, as the image would otherwise outlast this pass and be found in the next
		// one.
		world.Destroy(*image);
		Frames(1);
	}
}

}  // namespace
