/*
 * Checks the game font on the real font file: sizes and kerning, which characters it draws, and
 * how loading fails. The last test goes further and puts a text into a world, where measuring and
 * link hit tests run through whatever metrics the world holds at that moment. Expected values
 * there come from the font itself, so they follow the font when it is replaced, while the plain
 * metric checks hold rough bounds in units of the font size.
 */
#include "platform/font/Font.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "tests/platform/GameFont.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Binary mode keeps the bytes as they are, so the UTF-8 offsets hold. A file that cannot be opened
// gives an empty string, which the caller has to check for.
std::string ReadFile(const std::filesystem::path &path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Font, MetricsScaleWithTheFontSize)
{
	const auto font = GameFont();
	EXPECT_GT(font->Ascent(100), 50);
	EXPECT_LT(font->Descent(100), -5);
	// Descent is negative below the baseline, so subtracting it adds the depth to the height.
	EXPECT_GE(font->LineHeight(100), font->Ascent(100) - font->Descent(100));
	EXPECT_FLOAT_EQ(font->LineHeight(50) * 2, font->LineHeight(100));
	EXPECT_FLOAT_EQ(font->Advance('W', 72) * 2, font->Advance('W', 144));
	// A proportional face: "W" is wider than "i"; an ideograph fills its em.
	EXPECT_GT(font->Advance('W', 100), 1.5f * font->Advance('i', 100));
	EXPECT_NEAR(font->Advance(U'情', 100), 100, 1);
	// Kerning pulls "To" together and leaves two ideographs alone.
	EXPECT_LT(font->Kerning('T', 'o', 100), 0);
	EXPECT_EQ(font->Kerning(U'情', U'報', 100), 0);
}

// Collects the characters that fail instead of stopping at the first, so one run names everything
// the font lacks.
TEST(Font, DrawsEveryCharacterTheGameShowsOrAPlayerTypes)
{
	const auto font = GameFont();
	const std::filesystem::path assets = ORBIT_ASSETS_DIR;
	std::string missing;
	for (const auto &file : {assets / "Localization/Localization.csv", assets / "MockPlayerInfo/generic_names.json", assets / "MockPlayerInfo/countries.json"}) {
		const std::string text = ReadFile(file);
		ASSERT_FALSE(text.empty()) << file;
		for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
			// Decode sets len to the bytes the character takes, and the loop moves on by it.
			// Control characters such as line breaks are passed over, since nothing draws them.
			const std::uint32_t cp = Engine::Utf8::Decode(text, i, len);
			if (cp >= 0x20 && !font->Draws(cp))
				missing += text.substr(i, len);
		}
	}
	EXPECT_EQ(missing, "");
	// Typed names: Latin and Cyrillic beyond what the table uses.
	for (const std::uint32_t cp : {U'ß', U'Ł', U'ž', U'ő', U'Ș', U'ỹ', U'Ё', U'ж', U'Ї', U'Ґ', U'ә'})
		EXPECT_TRUE(font->Draws(cp)) << std::hex << cp;
	EXPECT_FALSE(font->Draws(0x1F600));
	// One past U+10FFFF, the last code point Unicode allows.
	EXPECT_FALSE(font->Draws(0x110000));
}

TEST(Font, UnreadableFilesFailNamingTheFile)
{
	TestSupport::TempFolder folder("fonts");
	const auto garbage = folder.path / "garbage.otf";
	std::ofstream(garbage) << "this is not a font at all, only some text";
	const auto empty = folder.path / "empty.otf";
	// The braces matter: with parentheses this line would declare a stream named empty and create
	// no file.
	std::ofstream{empty};
	for (const auto &path : {folder.path / "absent.otf", garbage, empty}) {
		try {
			Platform::Font::Load(path);
			ADD_FAILURE() << path << " loaded";
		} catch (const std::runtime_error &error) {
			// A message without the file name would leave a player's log useless when several
			// fonts are loaded, so the name is part of the contract.
			EXPECT_NE(std::string(error.what()).find(path.filename().string()), std::string::npos) << error.what();
		}
	}
	EXPECT_THROW(Platform::Font::Load(ORBIT_GAME_FONT, 1), std::runtime_error);
}

// Interface layout and link hit tests measure with the font once a frontend sets it on the world.
TEST(Font, InterfaceTextMeasuresWithTheWorldsMetrics)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	Engine::Object &canvas = world.CreateObject("Canvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::Object &o = world.CreateObject("Links", &canvas);
	auto &rect = o.AddComponent<Engine::RectTransform>();
	rect.SetAnchors({0, 1}, {0, 1});
	rect.pivot = {0, 1};
	rect.sizeDelta = {1000, 400};
	rect.SetAnchoredPosition({0, 0});
	auto &text = o.AddComponent<Engine::Text>();
	text.fontSize = 40;
	text.text = "iiiiiiiiii <link=\"w\">WWW</link>";

	// Taken before any metrics are set on the world, and compared again at the end.
	const Engine::Vec2 fixed = text.PreferredSize();
	EXPECT_FLOAT_EQ(fixed.y, 40 * Engine::FixedTextMetrics::LineSpacing);
	world.SetTextMetrics(GameFont());
	const auto font = GameFont();
	const Engine::Vec2 measured = text.PreferredSize();
	EXPECT_FLOAT_EQ(measured.y, font->LineHeight(40));
	// The sum counts advances alone; 40 * 0.2 = 8 units of slack leave room for kerning.
	EXPECT_NEAR(measured.x, 10 * font->Advance('i', 40) + font->Advance(' ', 40) + 3 * font->Advance('W', 40), 40 * 0.2f);

	// The link starts where the font puts it: with fixed widths the same point would be before it.
	const auto layout = Engine::TextLayout::Lay(text.DisplayText(), 40, true, 1000, *font);
	// The tags are not laid out, so ten "i" are glyphs 0 to 9, the space is 10 and the first "W"
	// is 11.
	const Engine::TextLayout::Glyph &firstW = layout.Glyphs()[11];
	ASSERT_EQ(firstW.codePoint, 'W');
	// The box hangs from the canvas's upper left corner with y growing upwards, so its top is at
	// 1920 and the layout's x positions serve unchanged as canvas positions.
	const float top = 1920, y = top - 20;
	EXPECT_EQ(text.LinkIndexAt({firstW.left + 2, y}), 0);
	EXPECT_EQ(text.LinkIndexAt({firstW.left - 2, y}), -1);
	EXPECT_EQ(text.LinkIndexAt({layout.Glyphs().back().right - 2, y}), 0);
	EXPECT_EQ(text.LinkIndexAt({layout.Glyphs().back().right + 2, y}), -1);
	// Below the one line (the font's line is taller than the fixed one) nothing is hit.
	EXPECT_EQ(text.LinkIndexAt({firstW.left + 2, top - font->LineHeight(40) - 1}), -1);
	EXPECT_EQ(text.LinkIndexAt({firstW.left + 2, top - font->LineHeight(40) + 1}), 0);

	// Null brings the fixed metrics back, and the text must measure anew and not keep the font's
	// size.
	world.SetTextMetrics(nullptr);
	EXPECT_EQ(text.PreferredSize(), fixed);
}
