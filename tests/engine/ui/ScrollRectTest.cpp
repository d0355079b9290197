/*
 * Scrolls a 1000-unit-high content inside a 400-unit viewport, first by a pointer drag and then by
 * direct calls, and checks where it stops. A button starts out of view, so a hit test at its
 * centre finds nothing. The later tap depends on the drag before it, which brings the button into
 * the viewport.
 */
#include "UiFixture.h"

#include "engine/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using Engine::Vec2;

using ScrollRectTest = UiFixture;

TEST_F(ScrollRectTest, ScrollAreasMoveTheirContentWithinBoundsAndClipIt)
{
	Engine::RectTransform &view = Box("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
	view.GetObject().AddComponent<Engine::Image>();
	auto &scroll = view.GetObject().AddComponent<Engine::ScrollRect>();
	Engine::RectTransform &content = Box("Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}, &view.GetObject());
	scroll.content = &content;
	// A button near the content's bottom, outside the viewport until scrolled.
	int clicks = 0;
	Engine::Image &far = Picture("Far", {0, 0}, {100, 100}, &content.GetObject());
	far.GetRectTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
	far.GetRectTransform().SetAnchoredPosition({0, 300});
	far.GetObject().AddComponent<Engine::Button>().onClick.AddListener([&] { ++clicks; });
	driver.Step();
	// The button's centre is 300 above the content's bottom, so 700 below its top, while the
	// viewport shows the first 400.
	const Vec2 farPoint = far.GetRectTransform().ScreenCenter();
	EXPECT_EQ(world.GetEventSystem().Raycast(farPoint), nullptr);
	EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);

	const Vec2 start = Screen({0, -150});
	driver.Drag({start, start + Vec2{0, 300}, start + Vec2{0, 350}});
	driver.RunFrames(5);
	// The button's centre is now 700 - 350 = 350 below the viewport's top, so a tap can reach it.
	EXPECT_NEAR(content.AnchoredPosition().y, 350, 0.01f);
	driver.Step();
	const Vec2 nowAt = far.GetRectTransform().ScreenCenter();
	driver.Tap(nowAt);
	driver.RunFrames(3);
	EXPECT_EQ(clicks, 1);

	// Further than the content reaches: it stops with its bottom on the viewport's.
	scroll.ScrollBy({0, 5000});
	EXPECT_NEAR(content.AnchoredPosition().y, 600, 0.01f);
	EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);
	// Normalized y falls from 1 at the top to 0 at the bottom: half of the 1000 - 400 = 600 spare
	// units is 300.
	scroll.SetNormalizedPosition({0, 0.5f});
	EXPECT_NEAR(content.AnchoredPosition().y, 300, 0.01f);
}
