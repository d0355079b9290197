/*
 * Sets a screen size and a safe area, runs one frame and checks that the holder's anchors are that
 * area as fractions of the screen, then repeats this with the screen turned.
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
struct CanvasSafeAreaTest : ::testing::Test, UiWorld {};

TEST_F(CanvasSafeAreaTest, SafeAreaBecomesTheAnchors)
{
	world.GetScreen().SetSize(1000, 2000);
	// Left 50/1000 = 0.05, bottom 100/2000 = 0.05, right (50+900)/1000 = 0.95, top (100+1700)/2000
	// = 0.9.
	world.GetScreen().SetSafeArea({50, 100, 900, 1700});
	Engine::Object &holder = world.CreateObject("Safe", canvas);
	holder.AddComponent<Game::CanvasSafeArea>();
	Frames(1);
	const Engine::RectTransform &rect = Engine::RectTransform::Of(holder);
	EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMin.y, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
	EXPECT_FLOAT_EQ(rect.anchorMax.y, 0.9f);
	// A turned phone or a resized window: the anchors follow the new safe area.
	world.GetScreen().SetSize(2000, 1000);
	// Left 100/2000 = 0.05 and right 1900/2000 = 0.95; the area fills the height, so the vertical
	// anchors are 0 and 1.
	world.GetScreen().SetSafeArea({100, 0, 1800, 1000});
	Frames(1);
	EXPECT_FLOAT_EQ(rect.anchorMin.x, 0.05f);
	EXPECT_FLOAT_EQ(rect.anchorMin.y, 0);
	EXPECT_FLOAT_EQ(rect.anchorMax.x, 0.95f);
	EXPECT_FLOAT_EQ(rect.anchorMax.y, 1);
}

}  // namespace
