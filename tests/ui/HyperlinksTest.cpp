/*
 * Clicks at computed glyph positions in a line of linked text and checks which addresses were
 * opened and which were refused.
 */
#include "ui/Hyperlinks.h"
#include "tests/ui/UiWorld.h"

#include "engine/AddressOpener.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

struct HyperlinksTest : ::testing::Test, UiWorld {};

TEST_F(HyperlinksTest, AClickOnATextLinkOpensItsAddress)
{
	Engine::Object &holder = world.CreateObject("Credits", canvas);
	Engine::RectTransform::Of(holder).sizeDelta = {1000, 100};
	auto &text = holder.AddComponent<Engine::Text>();
	text.fontSize = 40;
	text.alignment = Engine::TextAlignment::UpperLeft;
	// Without its tags the line reads "site and x": the first link covers glyphs 0 to 3, the
	// second glyph 9.
	text.text = R"(<link="https://orbit-runners.example/">site</link> and <link="file:///x">x</link>)";
	auto &links = holder.AddComponent<Game::Hyperlinks>();
	Frames(1);
	const Engine::Rect area = Engine::RectTransform::Of(holder).ScreenRect();
	Engine::PointerEvent click;
	// Glyph width in screen units: font size times advance, scaled by the holder's shown width
	// over its own width of 1000.
	const float glyph = 40 * Engine::FixedTextMetrics::NarrowAdvance * area.width / 1000;
	click.position = {area.x + 2 * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	const std::vector<std::string> &opened = Engine::AddressOpener::Of(world).Opened();
	ASSERT_EQ(opened.size(), 1u);
	EXPECT_EQ(opened.back(), "https://orbit-runners.example/");
	// 6.5 glyphs is the middle of the "n" in "and", outside both links, so nothing opens.
	click.position = {area.x + 6.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	// 9.5 glyphs is the middle of "x"; its file address is refused with one log entry and the
	// opened list stays at one.
	click.position = {area.x + 9.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	EXPECT_EQ(opened.size(), 1u);
	EXPECT_EQ(world.GetLog().Count("Refused to open the address"), 1);
}

}  // namespace
