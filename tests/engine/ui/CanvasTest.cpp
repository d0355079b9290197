#include "UiFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"

using CanvasTest = UiFixture;

TEST_F(CanvasTest, TheBlendedMatchFollowsWidthAndHeightTogether)
{
	// A square screen with an even blend: the scale is the geometric mean of both ratios (4/3 here).
	canvas->screenMatch = Engine::Canvas::ScreenMatch::MatchWidthOrHeight;
	world.GetScreen().SetSize(1920, 1920);
	EXPECT_NEAR(canvas->ScaleFactor(), 4.0f / 3, 1e-4);
	canvas->matchWidthOrHeight = 1;
	EXPECT_NEAR(canvas->ScaleFactor(), 1, 1e-4);
}
