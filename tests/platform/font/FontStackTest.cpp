#include "platform/font/FontStack.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "platform/font/Font.h"
#include "platform/font/FontAtlas.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/platform/GameFont.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game font as a browser has it before its extra part arrives: the base, the extra part awaited.
std::shared_ptr<const Platform::FontStack> BaseAwaitingExtra(Engine::Log &log)
{
	return Platform::FontStack::LoadGame(GameFontFolder(), log, false);
}

// The code points of the extra part's list.
std::vector<std::uint32_t> Listed()
{
	std::ifstream in(GameFontFolder() / Platform::FontStack::ExtraListingFile);
	const nlohmann::json listing = nlohmann::json::parse(in);
	std::vector<std::uint32_t> listed;
	for (const auto &run : listing.at("codePoints"))
		for (std::uint32_t cp = run[0].get<std::uint32_t>(); cp <= run[1].get<std::uint32_t>(); ++cp)
			listed.push_back(cp);
	return listed;
}

}  // namespace

// The two parts split what the game draws: Latin to Extended-A, what the English, French, German and
// Portuguese texts use and the language names in the base; Cyrillic, the other Latin blocks, kana,
// kanji, Hangul and the full-width forms in the extra part, each listed character drawn by the part alone.
TEST(FontStack, TheBaseDrawsLatinAndTheExtraPartTheRest)
{
	const auto font = GameFont();
	ASSERT_EQ(font->Parts().size(), 2u);
	const Platform::Font &base = *font->Parts()[0], &extra = *font->Parts()[1];
	for (const std::uint32_t cp : {U'A', U'ß', U'ç', U'œ', U'Ő', U'…', U'\uFFFD', U'Р', U'у', U'日', U'語', U'한', U'어'})
		EXPECT_EQ(font->Find(cp).part, 0) << std::hex << cp;
	for (const std::uint32_t cp : {U'ж', U'Я', U'ё', U'Ǿ', U'ạ', U'€', U'№', U'さ', U'カ', U'情', U'컬', U'ㅎ', U'！'})
		EXPECT_EQ(font->Find(cp).part, 1) << std::hex << cp;
	const std::vector<std::uint32_t> listed = Listed();
	EXPECT_GT(listed.size(), 1000u);
	std::string wrong;
	for (const std::uint32_t cp : listed)
		if (base.Has(cp) || !extra.Has(cp))
			wrong += std::to_string(cp) + " ";
	EXPECT_EQ(wrong, "");
	// Both parts space lines alike, so a line keeps its height whichever part draws it.
	EXPECT_FLOAT_EQ(base.LineHeight(40), extra.LineHeight(40));
	EXPECT_FLOAT_EQ(base.Ascent(40), extra.Ascent(40));
	EXPECT_FLOAT_EQ(font->LineHeight(40), base.LineHeight(40));
	// A pair of the two parts kerns as the extra part, which has the base's partners, kerns it; Latin and
	// CJK do not kern.
	EXPECT_LT(font->Kerning('T', 'o', 100), 0);
	EXPECT_LT(font->Kerning(U'Г', '.', 100), 0);
	EXPECT_EQ(font->Kerning(U'Г', '.', 100), extra.Kerning(U'Г', '.', 100));
	EXPECT_EQ(font->Kerning('T', U'情', 100), 0);
}

// A text needs the part on its way when it has a character that only the part will draw: a browser's
// start waits for it when a text of the language does (Russian, Japanese, Korean; not the language names,
// nor the other Latin languages).
TEST(FontStack, OnlyTheAwaitedPartsCharactersNeedIt)
{
	Engine::Log log;
	log.SetEcho(false);
	const auto waiting = BaseAwaitingExtra(log);
	for (const char *text : {"Collection", "Coleção", "Français", "Größe", "Œuvre…", "Русский", "日本語", "한국어", ""})
		EXPECT_FALSE(waiting->AwaitedFor(text)) << text;
	for (const char *text : {"Коллекция", "コレクション", "컬렉션", "20 €", "A\xD0\xB6"})
		EXPECT_TRUE(waiting->AwaitedFor(text)) << text;
	// A character neither part draws, or a bad byte, is not waited for.
	EXPECT_FALSE(waiting->AwaitedFor("龘 \xFF"));
	EXPECT_FALSE(GameFont()->AwaitedFor("Коллекция"));
}

// Before the extra part is there, its characters measure as the base's box and a field takes those the
// part will draw; the part added, they measure as the part draws them.
TEST(FontStack, TheAwaitedPartsCharactersCountAsDrawnAndMeasureOnceItArrives)
{
	Engine::Log log;
	log.SetEcho(false);
	const auto waiting = BaseAwaitingExtra(log);
	ASSERT_EQ(waiting->Parts().size(), 1u);
	EXPECT_TRUE(waiting->Awaits());
	const float box = waiting->Advance(0xFFFF, 100);
	for (const std::uint32_t cp : {U'さ', U'情', U'컬', U'ㅎ', U'ж', U'Ё', U'ự'}) {
		EXPECT_TRUE(waiting->Draws(cp)) << std::hex << cp;
		EXPECT_EQ(waiting->Find(cp).index, 0);
		EXPECT_FLOAT_EQ(waiting->Advance(cp, 100), box);
	}
	// Not in the part: refused before and after.
	EXPECT_FALSE(waiting->Draws(U'龘'));
	EXPECT_FALSE(waiting->Draws(0x1F600));

	const auto arrived = waiting->WithExtra(GameFontFolder());
	EXPECT_FALSE(arrived->Awaits());
	EXPECT_NEAR(arrived->Advance(U'情', 100), 100, 1);
	EXPECT_TRUE(arrived->Draws(U'さ'));
	EXPECT_TRUE(arrived->Draws(U'ж'));
	EXPECT_FALSE(arrived->Draws(U'龘'));
	EXPECT_EQ(arrived->Parts()[0], waiting->Parts()[0]);
	EXPECT_EQ(log.Entries().size(), 0u);
}

// Without the part and without its list nothing of it is taken, and the log says why.
TEST(FontStack, AMissingOrBadListAwaitsNothingAndSaysSo)
{
	TestSupport::TempFolder folder("font-stack");
	std::filesystem::copy_file(GameFontFolder() / Platform::FontStack::BaseFile, folder.path / Platform::FontStack::BaseFile);
	for (const char *listing :
		{"", "{\"codePoints\": [[12354, 12353]]}", "{\"codePoints\": [[12354, 12360], [12350, 12351]]}", "{\"codePoints\": [[1, 2, 3]]}", "[]", "{\"codePoints\": 7}"}) {
		SCOPED_TRACE(listing);
		if (*listing)
			std::ofstream(folder.path / Platform::FontStack::ExtraListingFile) << listing;
		Engine::Log log;
		log.SetEcho(false);
		log.SetCapture(true);
		const auto font = Platform::FontStack::LoadGame(folder.path, log);
		EXPECT_EQ(font->Parts().size(), 1u);
		EXPECT_FALSE(font->Draws(U'さ'));
		EXPECT_TRUE(font->Draws(U'A'));
		EXPECT_EQ(log.Count(Platform::FontStack::ExtraListingFile, Engine::Log::Level::Warning), 1);
		EXPECT_THROW(font->WithExtra(folder.path), std::runtime_error);
	}
}

// A font atlas given the stack with the arrived part draws the characters it had drawn as boxes with
// the part, and keeps what it had drawn from the base where it was; another font clears the page.
TEST(FontStack, AnAtlasDrawsTheArrivedPartsCharactersAndKeepsTheBases)
{
	Engine::Log log;
	log.SetEcho(false);
	const auto waiting = BaseAwaitingExtra(log);
	Platform::FontAtlas atlas(waiting, 256, 256);
	const Platform::FontAtlas::Glyph a = *atlas.Find('A', 48);
	const Platform::FontAtlas::Glyph boxed = *atlas.Find(U'情', 48);
	atlas.SetFont(waiting->WithExtra(GameFontFolder()));
	const Platform::FontAtlas::Glyph *ideograph = atlas.Find(U'情', 48);
	ASSERT_NE(ideograph, nullptr);
	EXPECT_NE(ideograph->x * 10000 + ideograph->y, boxed.x * 10000 + boxed.y);
	EXPECT_GT(ideograph->width, boxed.width);
	EXPECT_EQ(atlas.Find('A', 48)->x, a.x);
	EXPECT_EQ(atlas.Find('A', 48)->y, a.y);
	EXPECT_EQ(atlas.Generation(), 0u);
	atlas.SetFont(std::make_shared<const Platform::FontStack>(waiting->Parts()[0]));
	EXPECT_EQ(atlas.Generation(), 1u);
}

using FontStackWorld = UiFixture;

// Texts laid out before the part arrived measure again once the world's metrics are the stack with
// it, and the name field takes kana and Cyrillic while the part is on its way.
TEST_F(FontStackWorld, TextsMeasureAgainWhenThePartArrivesAndAFieldTakesItsCharactersMeanwhile)
{
	const auto waiting = BaseAwaitingExtra(world.GetLog());
	world.SetTextMetrics(waiting);
	Engine::Text &name = Box("Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 100}).GetObject().AddComponent<Engine::Text>();
	name.fontSize = 40;
	name.wrap = false;
	name.text = "情報さくら";
	const float boxed = name.Fitted().layout.Width();
	EXPECT_NEAR(boxed, 5 * waiting->Advance(0xFFFF, 40), 0.01f);

	Engine::Image &back = Picture("Field", {0, 300}, {360, 130});
	auto &field = back.GetObject().AddComponent<Engine::InputField>();
	Engine::Text &shown = Box("Shown", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &back.GetObject()).GetObject().AddComponent<Engine::Text>();
	field.textComponent = &shown;
	std::vector<std::string> refused;
	field.onRefused.AddListener([&refused](const std::string &t) { refused.push_back(t); });
	driver.Step();
	driver.Tap(Screen({0, 300}));
	driver.RunFrames(2);
	ASSERT_TRUE(field.IsFocused());
	driver.Type("Aさくら龘Юя");
	driver.RunFrames(1);
	EXPECT_EQ(field.GetText(), "AさくらЮя");
	EXPECT_EQ(refused, (std::vector<std::string>{"龘"}));

	const auto arrived = waiting->WithExtra(GameFontFolder());
	world.SetTextMetrics(arrived);
	EXPECT_NEAR(name.Fitted().layout.Width(), 5 * 40, 1);
	const float size = shown.fontSize;
	EXPECT_NEAR(shown.Fitted().layout.Width(),
		arrived->Advance('A', size) + 3 * arrived->Advance(U'さ', size) + arrived->Advance(U'Ю', size) + arrived->Advance(U'я', size) +
			arrived->Kerning(U'Ю', U'я', size),
		0.5f);
	world.GetEventSystem().SetFocused(nullptr);
}
