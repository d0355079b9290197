#include "UiFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"

using Engine::Rect;
using Engine::Vec2;

namespace {

struct AnchorCase {
	const char *name;
	Vec2 anchorMin, anchorMax, pivot, anchored, size;
	int screenWidth, screenHeight;
	Rect expected;
};

void PrintTo(const AnchorCase &c, std::ostream *out)
{
	*out << c.name;
}

}  // namespace

// The canvas fixture; its table is anchors and the screen rectangles they resolve to.
class RectTransformTest : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectTransformTest, ResolveToTheirScreenRectangle)
{
	const AnchorCase &c = GetParam();
	world.GetScreen().SetSize(c.screenWidth, c.screenHeight);
	const Engine::RectTransform &rect = Box(c.name, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.size);
	ExpectRect(rect.ScreenRect(), c.expected);
	// The frame's layout places the same rectangle.
	world.Step(0.016f);
	ExpectRect(rect.ScreenRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTest,
	::testing::Values(AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 1080, 1920, {440, 910, 200, 100}},
		AnchorCase{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1080, 1920, {0, 0, 1080, 1920}},
		// Width 360, height 0 relative to anchors spanning the full height on the left edge.
		AnchorCase{"leftColumn", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {360, 0}, 1080, 1920, {0, 0, 360, 1920}},
		// Hung from the top centre, moved to anchored height -150.
		AnchorCase{"fromTop", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -150}, {400, 100}, 1080, 1920, {340, 1670, 400, 100}},
		AnchorCase{"insetStretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-100, -200}, 1080, 1920, {60, 120, 980, 1720}},
		// Half the reference size: everything scales by one half.
		AnchorCase{"halfScreen", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100}, 540, 960, {270, 455, 100, 50}},
		// A square screen: the reference rectangle fits by its height (scale 1), the canvas is 1920 units
		// wide, and a corner-anchored element stays in the screen's corner.
		AnchorCase{"wideScreen", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}, 1920, 1920, {1820, 1820, 100, 100}},
		// A 9:19.5 phone fits by its width (scale 1170 / 1080): the canvas reaches 2337 units high, a
		// top-anchored element hangs from the screen's top and a centred one stays centred.
		AnchorCase{"tallPhoneTop", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 100}, 1170, 2532,
			{585 - 200 * 1.0833333f, 2532 - 200 * 1.0833333f, 400 * 1.0833333f, 100 * 1.0833333f}},
		AnchorCase{"tallPhoneCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 100}, 1170, 2532, {0, 1266 - 50 * 1.0833333f, 1170, 100 * 1.0833333f}}),
	[](const auto &info) { return std::string(info.param.name); });

// Elements marked to keep to the safe area anchor to its edges, in the standalone placement and in the
// frame's layout alike; the rest of the interface keeps to the whole screen.
TEST_F(RectTransformTest, SafeAreaElementsAnchorToTheSafeEdges)
{
	Engine::Screen &screen = world.GetScreen();
	screen.SetSize(1170, 2532);
	screen.SetSafeArea({0, 102, 1170, 2532 - 102 - 141});
	const float s = 1170.0f / 1080;
	Engine::RectTransform &top = Box("Top", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {140, 140});
	top.inSafeArea = true;
	Engine::RectTransform &bottom = Box("Bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {200, 100});
	bottom.inSafeArea = true;
	Engine::RectTransform &band = Box("Band", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
	band.inSafeArea = true;
	const Engine::RectTransform &plain = Box("Plain", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 100});
	for (int pass = 0; pass < 2; ++pass) {
		SCOPED_TRACE(pass == 0 ? "standalone" : "laid out");
		ExpectRect(top.ScreenRect(), {20 * s, 2532 - 141 - 20 * s - 140 * s, 140 * s, 140 * s});
		ExpectRect(bottom.ScreenRect(), {585 - 100 * s, 102, 200 * s, 100 * s});
		ExpectRect(band.ScreenRect(), {0, 102, 1170, 2532 - 102 - 141});
		ExpectRect(plain.ScreenRect(), {0, 2532 - 100 * s, 100 * s, 100 * s});
		world.Step(0.016f);
	}
	// A turned phone: the anchors follow the new safe area at the next layout.
	screen.SetSafeArea({0, 0, 1170, 2400});
	world.Step(0.016f);
	ExpectRect(top.ScreenRect(), {20 * s, 2400 - 20 * s - 140 * s, 140 * s, 140 * s});
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther)
{
	// A bar filling its parent; its right inset is its upper-right offset's x, negated.
	Engine::RectTransform &frame = Box("frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 40});
	Engine::RectTransform &bar = Box("bar", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &frame.GetObject());
	bar.SetOffsetMax({-200, bar.OffsetMax().y});
	EXPECT_FLOAT_EQ(-bar.OffsetMax().x, 200);
	ExpectRect(bar.ScreenRect(), {140, 940, 600, 40});
	bar.SetOffsetMin({50, 0});
	ExpectRect(bar.ScreenRect(), {190, 940, 550, 40});
	EXPECT_FLOAT_EQ(-bar.OffsetMax().x, 200);
}

TEST_F(RectTransformTest, SafeAreaAnchorsCoverExactlyTheSafeArea)
{
	Engine::Screen &screen = world.GetScreen();
	screen.SetSize(1170, 2532);
	screen.SetSafeArea({0, 102, 1170, 2292});
	const Rect s = screen.SafeArea();
	const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
	Engine::RectTransform &area = Box("SafeArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
	area.SetAnchors({s.x / w, s.y / h}, {(s.x + s.width) / w, (s.y + s.height) / h});
	world.Step(0.016f);
	ExpectRect(area.ScreenRect(), s);
	// A safe area reaching past the screen is cut to it.
	screen.SetSafeArea({-10, -10, 5000, 5000});
	ExpectRect(screen.SafeArea(), {0, 0, 1170, 2532});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndAnchorsFollowTheParent)
{
	Engine::RectTransform &panel = Box("panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
	Engine::RectTransform &corner = Box("corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}, &panel.GetObject());
	Engine::RectTransform &slot = Box("slot", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {10, 10});
	world.Step(0.016f);
	ExpectRect(corner.ScreenRect(), {790, 1110, 50, 50});

	// The parent grows: the corner follows its anchor.
	panel.sizeDelta = {800, 400};
	world.Step(0.016f);
	ExpectRect(corner.ScreenRect(), {890, 1110, 50, 50});

	// Placing the panel at another element's world point moves its anchored position with it.
	panel.GetTransform().SetPosition(slot.GetTransform().Position());
	EXPECT_NEAR(panel.AnchoredPosition().y, 660, 0.01f);
	world.Step(0.016f);
	EXPECT_NEAR(panel.ScreenCenter().y, slot.ScreenCenter().y, 0.01f);
	EXPECT_NEAR(corner.ScreenRect().YMax(), 1620 + 200, 0.01f);
}

TEST_F(RectTransformTest, ScaledParentsScaleTheirChildrenAboutThePivot)
{
	Engine::RectTransform &window = Box("window", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
	Engine::RectTransform &child = Box("child", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}, &window.GetObject());
	window.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
	ExpectRect(child.ScreenRect(), {440, 910, 50, 50});
	window.GetTransform().SetLocalScale({0, 0, 1});
	EXPECT_EQ(child.ScreenRect().width, 0);
}
