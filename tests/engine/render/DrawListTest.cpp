/*
 * Checks the draw list that a world hands to its renderer each frame: which objects are in it, in
 * what order, and with what rectangle, colour and text. The test builds a scene of sprites, a
 * world label and a canvas, runs one frame and reads the list back by object name. A second frame
 * then shows that changes and destroyed objects are picked up.
 */
#include "MainCamera.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <sstream>

using Engine::Vec3;

TEST(DrawList, ListsWorldSpritesByOrderThenLabelsThenTheInterfaceInHierarchyOrder)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	Platform::HeadlessDriver driver(world);
	driver.RunFrames(2);
	// Nobody draws: no list is made.
	EXPECT_EQ(world.GetDrawList().Builds(), 0u);

	// The world takes ownership of the renderer; the reference it returns is cast back to the
	// concrete type to reach the recorded frames.
	auto &renderer = static_cast<Platform::HeadlessRenderer &>(world.AttachRenderer(std::make_unique<Platform::HeadlessRenderer>()));
	MainCamera(world, {0, 0, -10}, 5);
	auto sprite = [&](const char *name, int order, Vec3 at) -> Engine::SpriteRenderer & {
		Engine::Object &o = world.CreateObject(name);
		o.GetTransform().SetPosition(at);
		auto &s = o.AddComponent<Engine::SpriteRenderer>();
		s.sprite = name;
		s.sortingOrder = order;
		return s;
	};
	sprite("planet", 0, {0, 0, 0}).size = {2, 2};
	// Runner and egg share an order, so the one created first is listed first.
	sprite("runner", 5, {1, 0, 0});
	sprite("egg", 5, {0, 1, 0});
	sprite("back", -3, {0, 0, 0});
	// Has the highest order but is inactive, so it must not appear in the list.
	sprite("hidden", 9, {0, 0, 0}).GetObject().SetActive(false);
	Engine::Object &tag = world.CreateObject("tag");
	tag.GetTransform().SetPosition({1, 1, 0});
	tag.AddComponent<Engine::WorldLabel>().text = "Player";

	Engine::Object &canvasObject = world.CreateObject("Canvas");
	canvasObject.AddComponent<Engine::Canvas>();
	Engine::Object &window = world.CreateObject("Window", &canvasObject);
	window.AddComponent<Engine::RectTransform>().sizeDelta = {600, 400};
	window.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
	auto &back = window.AddComponent<Engine::Image>();
	back.color = {0, 0, 0, 0.8f};
	Engine::Object &bar = world.CreateObject("Bar", &window);
	auto &fill = bar.AddComponent<Engine::Image>();
	fill.type = Engine::Image::Type::Filled;
	// More than full: the amount is limited to 1, as the list shows below.
	fill.SetFillAmount(1.7f);
	Engine::Object &title = world.CreateObject("Title", &window);
	auto &text = title.AddComponent<Engine::Text>();
	Engine::RectTransform::Of(title).sizeDelta = {400, 60};
	text.text = "<b>Results</b>";
	text.fontSize = 40;
	Engine::Object &fade = world.CreateObject("FadeImage", &canvasObject);
	fade.AddComponent<Engine::Image>().color = Engine::Color::Black().WithAlpha(0.25f);
	driver.Step();

	// This reference is read again after the second step, so it has to show the newest list and
	// not a copy of the first.
	const Engine::DrawList &list = *renderer.Last();
	std::vector<std::string> order;
	for (const Engine::DrawItem &item : list.Items())
		order.push_back(item.object);
	EXPECT_EQ(order, (std::vector<std::string>{"back", "planet", "runner", "egg", "tag", "Window", "Bar", "Title", "FadeImage"}));
	EXPECT_EQ(renderer.Frames(), 1u);

	const Engine::DrawItem &planet = *list.Find("planet");
	EXPECT_EQ(planet.layer, Engine::DrawLayer::World);
	// 192 pixels per unit; the planet is two units wide at the centre.
	EXPECT_EQ(planet.rect, (Engine::Rect{540 - 192, 960 - 192, 384, 384}));
	EXPECT_EQ(list.Find("runner")->rect.Center(), (Engine::Vec2{540 + 192, 960}));
	EXPECT_EQ(list.Find("tag")->text, "Player");
	EXPECT_EQ(list.Find("tag")->layer, Engine::DrawLayer::Label);
	const Engine::DrawItem &windowItem = *list.Find("Window");
	// A 600 by 400 window centred on the 1080 by 1920 screen starts at 540 - 300 = 240 and 960 -
	// 200 = 760.
	EXPECT_EQ(windowItem.rect, (Engine::Rect{240, 760, 600, 400}));
	// The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. It also reaches the child
	// Bar, 1 * 0.5, but not FadeImage, which lies outside the window.
	EXPECT_FLOAT_EQ(windowItem.color.a, 0.4f);
	EXPECT_FLOAT_EQ(list.Find("Bar")->fill, 1);
	EXPECT_TRUE(list.Find("Bar")->filled);
	EXPECT_FLOAT_EQ(list.Find("Bar")->color.a, 0.5f);
	// The bold tags are taken out of the listed text.
	EXPECT_EQ(list.Find("Title")->text, "Results");
	EXPECT_FLOAT_EQ(list.Find("Title")->fontSize, 40);
	EXPECT_FLOAT_EQ(list.Find("FadeImage")->color.a, 0.25f);

	// The window shrinking to nothing and its title being destroyed show in the next frame.
	window.GetTransform().SetLocalScale({0, 0, 1});
	world.Destroy(title);
	driver.Step();
	EXPECT_EQ(list.Find("Title"), nullptr);
	// An object scaled to nothing stays in the list with an empty rectangle, unlike a destroyed
	// one.
	EXPECT_EQ(list.Find("Window")->rect.width, 0);
	std::ostringstream printed;
	renderer.Print(printed);
	EXPECT_NE(printed.str().find("Sprite \"runner\" sprite=runner"), std::string::npos);
	EXPECT_NE(printed.str().find("Image \"Bar\""), std::string::npos);
	EXPECT_NE(printed.str().find("fill=1"), std::string::npos);
}
