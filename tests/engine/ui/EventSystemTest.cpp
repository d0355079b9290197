/*
 * Checks which object receives a press, click or drag: an element among overlapping canvases, or a
 * world object where no interface element is in the way. The tests build a scene from pictures,
 * send input through the driver and run frames before reading what came of it. Results come from a
 * button's listener, from the calls a PointerProbe recorded, or from asking the event system
 * directly. Pictures are placed by offsets from the middle of the canvas, and Screen() turns such
 * an offset into screen pixels.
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

namespace {

// A button on an image's object (the image takes the hits).
Engine::Button &MakeButton(Engine::Image &image)
{
	return image.GetObject().AddComponent<Engine::Button>();
}

// One row of the table: the cover stops the tap when it takes hits and its group blocks them; in
// the rows given, turning off either one lets the button be clicked.
struct CoverCase {
	const char *name;
	bool coverTakesHits;
	bool groupBlocks;
	bool buttonClicked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in CoverCase's namespace;
// failures then show the row's name instead of its raw bytes.
void PrintTo(const CoverCase &c, std::ostream *out)
{
	*out << c.name;
}

}  // namespace

// The canvas fixture; its table is which covers stop a tap.
class EventSystemTest : public UiFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(EventSystemTest, OnlyElementsThatTakeHitsStopATap)
{
	const CoverCase &c = GetParam();
	int clicks = 0;
	Engine::Button &button = MakeButton(Picture("Button", {0, 0}, {300, 120}));
	// The listener holds a reference to a local, and the fixture's world outlives the test body,
	// so nothing may click this button once the body ends.
	button.onClick.AddListener([&] { ++clicks; });
	// A full-screen picture on top, inside a group.
	Engine::Object &groupObject = world.CreateObject("Overlay", canvasObject);
	groupObject.AddComponent<Engine::RectTransform>().Stretch();
	groupObject.AddComponent<Engine::CanvasGroup>().blocksRaycasts = c.groupBlocks;
	Picture("Cover", {0, 0}, {1080, 1920}, &groupObject).raycastTarget = c.coverTakesHits;

	driver.Tap(Screen({10, 10}));
	driver.RunFrames(3);
	EXPECT_EQ(clicks, c.buttonClicked ? 1 : 0);
	driver.Step();
	// The direct query must agree with the tap: in the blocked row it may return anything but the
	// button, in the other two exactly the button.
	EXPECT_EQ(world.GetEventSystem().Raycast(Screen({0, 0})) == &button.GetObject(), c.buttonClicked);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EventSystemTest,
	::testing::Values(CoverCase{"coverTakesHits", true, true, false}, CoverCase{"coverIsNoTarget", false, true, true},
		CoverCase{"groupLetsHitsThrough", true, false, true}),
	[](const auto &info) { return std::string(info.param.name); });

// The plain tests share the parameterized fixture but have no parameter, so GetParam() must not be
// called in them.
TEST_F(EventSystemTest, TheTopmostElementTakesTheHitAcrossCanvases)
{
	// Along x, A covers -100 to 100, B covers -50 to 150 and C covers -200 to 200.
	auto &probeA = Picture("A", {0, 0}, {200, 200}).GetObject().AddComponent<PointerProbe>();
	auto &probeB = Picture("B", {50, 0}, {200, 200}).GetObject().AddComponent<PointerProbe>();
	// A canvas made later but sorted below the first one.
	Engine::Object &lowObject = world.CreateObject("Low");
	lowObject.AddComponent<Engine::Canvas>().sortingOrder = -1;
	auto &probeLow = Picture("C", {0, 0}, {400, 400}, &lowObject).GetObject().AddComponent<PointerProbe>();

	// The first tap lies inside all three pictures and goes to B; the second, at 190, is outside A
	// and B and within C's 200, so it falls through to the lower canvas.
	for (Vec2 at : {Vec2{60, 0}, Vec2{190, 190}}) {
		driver.Tap(Screen(at));
		driver.RunFrames(3);
	}
	EXPECT_EQ(probeB.Count("click"), 1);
	EXPECT_EQ(probeA.Count("click"), 0);
	EXPECT_EQ(probeLow.Count("click"), 1);
	// B is last in the hierarchy, so it covers A where they overlap; A still takes hits where it shows.
	EXPECT_EQ(world.GetEventSystem().Raycast(Screen({-80, 0})), &probeA.GetObject());
	std::vector<Engine::Object *> all;
	world.GetEventSystem().RaycastAll(Screen({60, 0}), all);
	ASSERT_EQ(all.size(), 3u);
	EXPECT_EQ(all[0], &probeB.GetObject());
	EXPECT_EQ(all[2], &probeLow.GetObject());
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameElementWithoutADrag)
{
	auto &probe = Picture("Pad", {0, 0}, {600, 600}).GetObject().AddComponent<PointerProbe>();
	probe.drag = true;
	auto &other = Picture("Other", {0, 500}, {100, 100}).GetObject().AddComponent<PointerProbe>();
	// Set explicitly because the paths below are measured against it: (6, 6) is about 8.5 pixels
	// from the press and stays a click, while exactly 10 already counts as a drag.
	world.GetEventSystem().dragThreshold = 10;
	const Vec2 start = Screen({0, 0});

	struct Case {
		const char *name;
		std::vector<Vec2> path;
		int clicks;
		int drags;
	};
	const Case cases[] = {
		{"still", {start, start}, 1, 0},
		{"underThreshold", {start, start + Vec2{6, 6}, start + Vec2{9, 0}}, 1, 0},
		{"atThreshold", {start, start + Vec2{10, 0}}, 0, 1},
		{"crossedAndCameBack", {start, start + Vec2{40, 0}, start}, 0, 1},
		{"releasedElsewhere", {start, Screen({0, 500})}, 0, 1},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		// The probes live through the whole table, so their records are emptied before each path.
		probe.calls.clear();
		other.calls.clear();
		driver.Drag(c.path);
		driver.RunFrames(static_cast<int>(c.path.size()) + 2);
		EXPECT_EQ(probe.Count("down"), 1);
		EXPECT_EQ(probe.Count("up"), 1);
		EXPECT_EQ(probe.Count("click"), c.clicks);
		EXPECT_EQ(probe.Count("begin"), c.drags);
		EXPECT_EQ(probe.Count("end"), c.drags);
		// Other lies at y 450 to 550, clear of Pad, which ends at 300. Even the path released on
		// it sends it nothing, since the press belongs to Pad.
		EXPECT_TRUE(other.calls.empty());
	}
}

TEST_F(EventSystemTest, DragsReportDeltasAndThePressPoint)
{
	auto &probe = Picture("Pad", {0, 0}, {600, 600}).GetObject().AddComponent<PointerProbe>();
	probe.press = false;
	probe.drag = true;
	const Vec2 start = Screen({0, 0});
	// The 5 pixel move is still below the default threshold. The move to 30 crosses it and gives
	// both "begin" and the first "drag", whose delta is 30 - 5 = 25: measured from the previous
	// position, not from the press.
	driver.Drag({start, start + Vec2{5, 0}, start + Vec2{30, 0}, start + Vec2{20, 10}});
	driver.RunFrames(6);
	EXPECT_EQ(probe.calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
	ASSERT_EQ(probe.deltas.size(), 2u);
	EXPECT_EQ(probe.deltas[0], (Vec2{25, 0}));
	EXPECT_EQ(probe.deltas[1], (Vec2{-10, 10}));
	EXPECT_EQ(probe.last.pressPosition, start);
	EXPECT_EQ(probe.last.position, (start + Vec2{20, 10}));
	EXPECT_EQ(probe.last.pressObject.Get(), &probe.GetObject());
}

TEST_F(EventSystemTest, WorldObjectsTakeThePointerWhereTheInterfaceDoesNot)
{
	Engine::Object &cameraObject = world.CreateObject("Camera");
	cameraObject.SetTag("MainCamera");
	// Half the view's height is 10 units, so 1920 pixels show 20 units, or 96 pixels each.
	cameraObject.AddComponent<Engine::Camera>().orthographicSize = 10;
	Engine::Object &chest = world.CreateObject("Chest");
	chest.GetTransform().SetPosition({2, 3, 0});
	chest.AddComponent<Engine::CircleCollider>().radius = 1;
	auto &probe = chest.AddComponent<PointerProbe>();
	// 96 pixels per unit: the chest's centre is at (732, 1248) on the screen.
	driver.Tap({732, 1248 + 90});
	driver.RunFrames(3);
	EXPECT_EQ(probe.Count("click"), 1);
	driver.Tap({732, 1248 + 100});
	driver.RunFrames(3);
	EXPECT_EQ(probe.Count("click"), 1);

	// An offset of (192, 288) from the middle puts the panel's centre right over the chest's.
	Engine::Image &panel = Picture("Panel", {192, 288}, {300, 300});
	driver.Press({732, 1248});
	driver.RunFrames(1);
	// This one "down" is left from the first tap; the press on the panel must not add another.
	EXPECT_EQ(probe.Count("down"), 1);
	EXPECT_TRUE(world.GetEventSystem().IsPointerOverInterface());
	EXPECT_EQ(world.GetEventSystem().PressedObject(), &panel.GetObject());
	EXPECT_TRUE(world.GetEventSystem().IsPointerOverInterface(0));
	EXPECT_FALSE(world.GetEventSystem().IsPointerOverInterface(1));
}
