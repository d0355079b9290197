/*
 * Puts a text with two link tags into the lobby, clicks at computed letter positions and checks
 * which addresses were opened. The clicks go straight to the component, so the result depends on
 * its mapping from screen point to link.
 */
#include "RatePromptWorld.h"

#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"
#include "shell/RateAppWindow.h"
#include "shell/RateManager.h"
#include "ui/Hyperlinks.h"
#include "ui/SceneLoader.h"

#include <functional>

namespace {

using HyperlinksTest = RatePromptWorld;

TEST_F(HyperlinksTest, AClickOnATextLinkOpensItsAddress)
{
	LoadLobby();
	Engine::Object &holder = world.CreateObject("Credits", Find("SafeArea"));
	Engine::RectTransform::Of(holder).sizeDelta = {1000, 100};
	auto &text = holder.AddComponent<Engine::Text>();
	text.fontSize = 40;
	text.alignment = Engine::TextAlignment::UpperLeft;
	text.text = R"(<link="https://orbit-runners.example/">site</link> and <link="file:///x">x</link>)";
	auto &links = holder.AddComponent<Game::Hyperlinks>();
	const Engine::Rect area = Engine::RectTransform::Of(holder).ScreenRect();
	Engine::PointerEvent click;
	// Width of one letter in screen pixels: font size times advance, scaled from the holder's 1000
	// units to its width on screen.
	const float glyph = 40 * Engine::FixedTextMetrics::NarrowAdvance * area.width / 1000;
	click.position = {area.x + 2 * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	ASSERT_EQ(Opened().size(), 1u);
	EXPECT_EQ(Opened().back(), "https://orbit-runners.example/");
	// Tags take no width, so the visible text is "site and x". Position 2 lies in "site", 6.5 in
	// the plain word "and", and 9.5 on the "x".
	click.position = {area.x + 6.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	click.position = {area.x + 9.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	EXPECT_EQ(Opened().size(), 1u);
	// One refusal for two clicks: the plain word triggers nothing, and the file link is turned
	// down.
	EXPECT_EQ(Logged("Refused to open the address"), 1);
}

}  // namespace
