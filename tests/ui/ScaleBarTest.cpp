/*
 * Scales a bar to several percents, plain and inverse, and checks the reported percent and the
 * right inset of its fill.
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

// An interface world.
struct ScaleBarTest : ::testing::Test, UiWorld {};

TEST_F(ScaleBarTest, ScaleBarInsetFollowsThePercentAndCapsAtOne)
{
	Engine::Object &holder = world.CreateObject("Bar", canvas);
	Engine::RectTransform::Of(holder).sizeDelta = {400, 40};
	Engine::Object &fill = world.CreateObject("Fill", &holder);
	Engine::RectTransform::Of(fill).Stretch();
	for (const bool inverse : {false, true}) {
		auto &bar = holder.AddComponent<Game::ScaleBar>();
		bar.scaleBar = Engine::RectTransform::Of(fill);
		bar.inverse = inverse;
		// The width is already 400, taken from the holder's size, before any frame has run.
		ASSERT_FLOAT_EQ(bar.width, 400);
		for (const float p : {0.0f, 0.25f, 1.5f}) {
			bar.Scale(p);
			const float shown = std::min(p, 1.0f);
			EXPECT_FLOAT_EQ(bar.Percent(), shown);
			// The inset is the negated right offset. At 0.25 it is 100, or 300 when inverse; 1.5
			// counts as 1 and gives 400, or 0 when inverse.
			EXPECT_FLOAT_EQ(-Engine::RectTransform::Of(fill).OffsetMax().x, inverse ? 400 - shown * 400 : shown * 400);
		}
		// The frame after Destroy clears the old bar away before the inverse one is added to the
		// same holder.
		world.Destroy(bar);
		Frames(1);
	}
}

}  // namespace
