/*
 * Writes a folder with one good page and several faulty descriptions, then loads it once. Faults
 * are dropped at the smallest level that works, a frame or a whole page, with one log entry for
 * each, and the rest still loads.
 */
#include "platform/gl/Atlas.h"
#include "engine/Log.h"
#include "platform/gl/ImageFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Atlas, ReadsPagesAndSkipsWhatCannotBeUsed)
{
	const TestSupport::TempFolder folder("atlas");
	// 8 x 8 pixels of four bytes, every byte 200, so the first and last byte show that the whole
	// image was read.
	ASSERT_TRUE(Platform::WritePng(folder.path / "Good.png", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200)));
	// "outside" reaches 6 + 4 = 10 on a page of 8, and "badBorder" gives two numbers where "panel"
	// gives four.
	std::ofstream(folder.path / "Good.json") << R"({"image": "Good.png", "width": 8, "height": 8, "frames": {
		"whole": {"x": 0, "y": 0, "w": 8, "h": 8},
		"panel": {"x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 1, 1, 1]},
		"outside": {"x": 6, "y": 6, "w": 4, "h": 4},
		"badBorder": {"x": 0, "y": 0, "w": 4, "h": 4, "border": [1, 1]}}})";
	std::ofstream(folder.path / "NotJson.json") << "{";
	std::ofstream(folder.path / "Elsewhere.json") << R"({"image": "../Good.png", "frames": {"elsewhere": {"x": 0, "y": 0, "w": 1, "h": 1}}})";
	std::ofstream(folder.path / "NoImage.json") << R"({"image": "Missing.png", "frames": {"lost": {"x": 0, "y": 0, "w": 1, "h": 1}}})";
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	const Platform::Atlas atlas = Platform::Atlas::LoadFolder(folder.path, log);
	ASSERT_EQ(atlas.Pages().size(), 1u);
	// The page holds the image's pixels, rows of straight RGBA.
	const Platform::Atlas::Page &page = atlas.Pages()[0];
	ASSERT_EQ(page.rgba.Size(), 8u * 8u * 4u);
	EXPECT_EQ(page.rgba[0], 200);
	EXPECT_EQ(page.rgba[page.rgba.Size() - 1], 200);
	// The names come sorted, and neither faulty frame is among them.
	EXPECT_EQ(atlas.SpriteNames(), (std::vector<std::string>{"panel", "whole"}));
	const Platform::Atlas::Frame *panel = atlas.Find("panel");
	ASSERT_NE(panel, nullptr);
	EXPECT_TRUE(panel->sliced);
	EXPECT_FALSE(atlas.Find("whole")->sliced);
	EXPECT_EQ(atlas.Find("elsewhere"), nullptr);
	EXPECT_EQ(log.Count("not a file name in the same folder"), 1);
	EXPECT_EQ(log.Count("not readable JSON"), 1);
	EXPECT_EQ(log.Count("cannot read image"), 1);
	EXPECT_EQ(log.Count("lies outside its page"), 1);
	EXPECT_EQ(log.Count("badBorder"), 1);
	// A folder that does not exist gives an empty atlas and no exception.
	EXPECT_TRUE(Platform::Atlas::LoadFolder(folder.path / "none", log).Empty());
}
