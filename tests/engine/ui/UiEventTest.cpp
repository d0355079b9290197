#include "UiFixture.h"

#include "engine/CircleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/render/Camera.h"

using Engine::Vec2;

namespace {

// A button on an image's object (the image takes the hits).
Engine::Button &MakeButton(Engine::Image &image)
{
	return image.GetObject().AddComponent<Engine::Button>();
}

struct CoverCase {
	const char *name;
	bool coverTakesHits;
	bool groupBlocks;
	bool buttonClicked;
};

void PrintTo(const CoverCase &c, std::ostream *out)
{
	*out << c.name;
}

}  // namespace

class UiCover : public UiFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(UiCover, OnlyElementsThatTakeHitsStopATap)
{
	const CoverCase &c = GetParam();
	int clicks = 0;
	Engine::Button &button = MakeButton(Picture("Button", {0, 0}, {300, 120}));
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
	EXPECT_EQ(world.GetEventSystem().Raycast(Screen({0, 0})) == &button.GetObject(), c.buttonClicked);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiCover,
	::testing::Values(CoverCase{"coverTakesHits", true, true, false}, CoverCase{"coverIsNoTarget", false, true, true}, CoverCase{"groupLetsHitsThrough", true, false, true}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(UiFixture, TheTopmostElementTakesTheHitAcrossCanvases)
{
	auto &probeA = Picture("A", {0, 0}, {200, 200}).GetObject().AddComponent<PointerProbe>();
	auto &probeB = Picture("B", {50, 0}, {200, 200}).GetObject().AddComponent<PointerProbe>();
	// A canvas made later but sorted below the first one.
	Engine::Object &lowObject = world.CreateObject("Low");
	lowObject.AddComponent<Engine::Canvas>().sortingOrder = -1;
	auto &probeLow = Picture("C", {0, 0}, {400, 400}, &lowObject).GetObject().AddComponent<PointerProbe>();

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

TEST_F(UiFixture, AClickNeedsPressAndReleaseOnTheSameElementWithoutADrag)
{
	auto &probe = Picture("Pad", {0, 0}, {600, 600}).GetObject().AddComponent<PointerProbe>();
	probe.drag = true;
	auto &other = Picture("Other", {0, 500}, {100, 100}).GetObject().AddComponent<PointerProbe>();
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
		probe.calls.clear();
		other.calls.clear();
		driver.Drag(c.path);
		driver.RunFrames(static_cast<int>(c.path.size()) + 2);
		EXPECT_EQ(probe.Count("down"), 1);
		EXPECT_EQ(probe.Count("up"), 1);
		EXPECT_EQ(probe.Count("click"), c.clicks);
		EXPECT_EQ(probe.Count("begin"), c.drags);
		EXPECT_EQ(probe.Count("end"), c.drags);
		EXPECT_TRUE(other.calls.empty());
	}
}

TEST_F(UiFixture, DragsReportDeltasAndThePressPoint)
{
	auto &probe = Picture("Pad", {0, 0}, {600, 600}).GetObject().AddComponent<PointerProbe>();
	probe.press = false;
	probe.drag = true;
	const Vec2 start = Screen({0, 0});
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

TEST_F(UiFixture, RemovingRunTimeListenersKeepsTheScenesOnes)
{
	Engine::Button &button = MakeButton(Picture("Quit", {0, 0}, {200, 100}));
	std::vector<std::string> heard;
	button.onClick.AddPersistentListener([&] { heard.push_back("scene"); });
	button.onClick.AddListener([&] { heard.push_back("first"); });
	const Engine::ListenerId second = button.onClick.AddListener([&] { heard.push_back("second"); });
	button.Click();
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "first", "second"}));

	button.onClick.RemoveListener(second);
	button.onClick.RemoveListener(second);
	heard.clear();
	button.Click();
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "first"}));

	// Replacing the click action the way a confirmation window does.
	button.onClick.RemoveAllListeners();
	button.onClick.AddListener([&] { heard.push_back("replaced"); });
	heard.clear();
	driver.Tap(Screen({0, 0}));
	driver.RunFrames(3);
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "replaced"}));
	EXPECT_EQ(button.onClick.PersistentListenerCount(), 1);

	button.interactable = false;
	heard.clear();
	button.Click();
	EXPECT_TRUE(heard.empty());
}

TEST_F(UiFixture, ListenersMayChangeTheListWhileItIsRaised)
{
	Engine::UiEvent<int> changed;
	std::vector<std::string> heard;
	Engine::ListenerId self;
	self = changed.AddListener([&](int v) {
		heard.push_back("once" + std::to_string(v));
		changed.RemoveListener(self);
		changed.AddListener([&](int w) { heard.push_back("added" + std::to_string(w)); });
	});
	changed.AddListener([&](int) { throw std::runtime_error("broken listener"); });
	changed.AddListener([&](int v) { heard.push_back("last" + std::to_string(v)); });
	changed.Invoke(1);
	changed.Invoke(2);
	EXPECT_EQ(heard, (std::vector<std::string>{"once1", "last1", "last2", "added2"}));
	EXPECT_EQ(world.GetLog().Count("broken listener", Engine::Log::Level::Error), 2);
}

TEST_F(UiFixture, ToggleGroupsAreExclusiveAndLockedTogglesIgnorePresses)
{
	auto &group = canvasObject->AddComponent<Engine::ToggleGroup>();
	std::vector<Engine::Toggle *> toggles;
	std::vector<std::string> heard;
	for (int i = 0; i < 3; ++i) {
		auto &toggle = Picture("Cell" + std::to_string(i), {static_cast<float>(i) * 200 - 200, 0}, {150, 150}).GetObject().AddComponent<Engine::Toggle>();
		toggle.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "on" : "off")); });
		toggle.SetGroup(&group);
		toggles.push_back(&toggle);
	}
	toggles[0]->SetIsOn(true);
	heard.clear();

	driver.Tap(Screen({0, 0}));
	driver.RunFrames(3);
	EXPECT_TRUE(toggles[1]->IsOn());
	EXPECT_FALSE(toggles[0]->IsOn());
	EXPECT_EQ(heard, (std::vector<std::string>{"0off", "1on"}));

	// The toggle that is on stays on when clicked, unless the group allows switching off.
	heard.clear();
	toggles[1]->Click();
	EXPECT_TRUE(toggles[1]->IsOn());
	EXPECT_TRUE(heard.empty());
	group.allowSwitchOff = true;
	toggles[1]->Click();
	EXPECT_FALSE(group.AnyTogglesOn());

	// Not interactable, by itself or through a group above: a press changes nothing.
	toggles[2]->interactable = false;
	driver.Tap(Screen({200, 0}));
	driver.RunFrames(3);
	EXPECT_FALSE(toggles[2]->IsOn());
	toggles[2]->interactable = true;
	canvasObject->AddComponent<Engine::CanvasGroup>().interactable = false;
	driver.Tap(Screen({200, 0}));
	driver.RunFrames(3);
	EXPECT_FALSE(toggles[2]->IsOn());
	EXPECT_TRUE(heard.size() == 1u && heard[0] == "1off");

	// A toggle joining while on turns the group's others off.
	toggles[0]->SetGroup(nullptr);
	toggles[0]->SetIsOn(true);
	toggles[2]->SetIsOnWithoutNotify(true);
	toggles[0]->SetGroup(&group);
	EXPECT_FALSE(toggles[2]->IsOn());
	EXPECT_EQ(group.ActiveToggles(), (std::vector<Engine::Toggle *>{toggles[0]}));
}

TEST_F(UiFixture, LinksAreFoundUnderThePoint)
{
	Engine::RectTransform &box = Box("Links", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 200});
	auto &text = box.GetObject().AddComponent<Engine::Text>();
	text.fontSize = 20;
	// Advances of 11 units: "Read our " covers 0..99, "terms" 99..154, " and " to 209, "privacy" 209..286.
	text.text = "Read our <link=\"https://example.test/terms\">terms</link> and <link='privacy'><b>privacy</b></link>";
	EXPECT_EQ(text.DisplayText(), "Read our terms and privacy");
	ASSERT_EQ(text.Links().size(), 2u);
	EXPECT_EQ(text.Links()[0].text, "terms");
	EXPECT_EQ(text.Links()[1].id, "privacy");

	const float top = 1920;
	struct Case {
		float x, y;
		int link;
	};
	for (const Case &c : {Case{120, top - 10, 0}, Case{100, top - 23, 0}, Case{50, top - 10, -1}, Case{180, top - 10, -1}, Case{250, top - 10, 1},
			 Case{250, top - 30, -1}, Case{1200, top - 10, -1}}) {
		SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
		EXPECT_EQ(text.LinkIndexAt({c.x, c.y}), c.link);
	}
	EXPECT_EQ(text.LinkAt({120, top - 10}), "https://example.test/terms");

	// Narrow enough that "privacy" wraps to the start of the second line.
	box.sizeDelta = {250, 200};
	EXPECT_EQ(text.LinkIndexAt({250, top - 10}), -1);
	EXPECT_EQ(text.LinkIndexAt({40, top - 30}), 1);
	text.alignment = Engine::TextAlignment::UpperRight;
	EXPECT_EQ(text.LinkIndexAt({40, top - 30}), -1);
	EXPECT_EQ(text.LinkIndexAt({210, top - 30}), 1);
	// Without rich text the tags are plain text and there are no links.
	text.richText = false;
	EXPECT_TRUE(text.Links().empty());
	EXPECT_EQ(text.LinkIndexAt({120, top - 10}), -1);
}

TEST_F(UiFixture, InputFieldsTakeTypedTextWhileFocused)
{
	Engine::Image &back = Picture("Name", {0, 0}, {600, 100});
	auto &field = back.GetObject().AddComponent<Engine::InputField>();
	auto &shown = world.CreateObject("Shown", &back.GetObject()).AddComponent<Engine::Text>();
	shown.raycastTarget = false;
	field.textComponent = &shown;
	field.characterLimit = 8;
	std::vector<std::string> ended;
	field.onEndEdit.AddListener([&](const std::string &t) { ended.push_back(t); });
	field.SetText("Player");
	EXPECT_EQ(shown.text, "Player");

	driver.Type("ignored");
	driver.Tap(Screen({0, 0}));
	driver.RunFrames(2);
	EXPECT_TRUE(field.IsFocused());
	EXPECT_EQ(field.GetText(), "Player");
	driver.Type("\b\b\bé Ü longer");
	driver.RunFrames(1);
	EXPECT_EQ(field.GetText(), "Plaé Ü l");
	driver.Type("\n");
	driver.RunFrames(1);
	EXPECT_FALSE(field.IsFocused());
	EXPECT_EQ(ended, (std::vector<std::string>{"Plaé Ü l"}));

	// A number field refuses what is not part of a number; a press elsewhere ends the edit.
	field.contentType = Engine::InputField::ContentType::DecimalNumber;
	field.SetText("");
	field.ActivateInputField();
	driver.Type("-1a.5.2e");
	driver.Tap(Screen({0, 600}));
	driver.RunFrames(3);
	EXPECT_FALSE(field.IsFocused());
	EXPECT_EQ(ended.back(), "-1.52");
	EXPECT_EQ(world.GetEventSystem().Focused(), nullptr);
}

TEST_F(UiFixture, ScrollAreasMoveTheirContentWithinBoundsAndClipIt)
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
	const Vec2 farPoint = far.GetRectTransform().ScreenCenter();
	EXPECT_EQ(world.GetEventSystem().Raycast(farPoint), nullptr);
	EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);

	const Vec2 start = Screen({0, -150});
	driver.Drag({start, start + Vec2{0, 300}, start + Vec2{0, 350}});
	driver.RunFrames(5);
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
	scroll.SetNormalizedPosition({0, 0.5f});
	EXPECT_NEAR(content.AnchoredPosition().y, 300, 0.01f);
}

TEST_F(UiFixture, WorldObjectsTakeThePointerWhereTheInterfaceDoesNot)
{
	Engine::Object &cameraObject = world.CreateObject("Camera");
	cameraObject.SetTag("MainCamera");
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

	Engine::Image &panel = Picture("Panel", {192, 288}, {300, 300});
	driver.Press({732, 1248});
	driver.RunFrames(1);
	EXPECT_EQ(probe.Count("down"), 1);
	EXPECT_TRUE(world.GetEventSystem().IsPointerOverInterface());
	EXPECT_EQ(world.GetEventSystem().PressedObject(), &panel.GetObject());
	EXPECT_TRUE(world.GetEventSystem().IsPointerOverInterface(0));
	EXPECT_FALSE(world.GetEventSystem().IsPointerOverInterface(1));
}
