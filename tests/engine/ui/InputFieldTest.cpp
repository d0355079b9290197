#include "UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vec2;

// The platform's text entry as a list of what it was told.
class EntryProbe : public Engine::TextInput {
public:
	struct Call {
		std::string what;
		Engine::Rect rect;
		std::string text;
		Kind kind = Kind::Text;
	};
	std::vector<Call> calls;

	void Open(const Engine::Rect &r, const std::string &t, Kind k) override { calls.push_back({"open", r, t, k}); }
	void Follow(const Engine::Rect &r, const std::string &t) override { calls.push_back({"follow", r, t, Kind::Text}); }
	void Close() override { calls.push_back({"close", {}, {}, Kind::Text}); }
	const Call &Last() const { return calls.back(); }
};

// A font that draws Latin, Cyrillic and kana but no kanji or Hangul, as the game's own font does.
class LatinCyrillicAndKana : public Engine::FixedTextMetrics {
public:
	bool Draws(std::uint32_t cp) const override { return cp < 0x530 || cp == 0x2026 || (cp >= 0x3040 && cp <= 0x30FF); }
};

// A name field like the settings window's: 360 x 130, its text 340 x 130 at size 40, centred.
class InputFieldTest : public UiFixture {
protected:
	InputFieldTest()
	{
		world.SetTextMetrics(std::make_shared<LatinCyrillicAndKana>());
		world.GetEventSystem().SetTextInput(entry);
		Engine::Image &back = Picture("Field", {0, 0}, {360, 130});
		field = &back.GetObject().AddComponent<Engine::InputField>();
		shown = &Box("Shown", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {340, 130}, &back.GetObject()).GetObject().AddComponent<Engine::Text>();
		shown->raycastTarget = false;
		shown->fontSize = 40;
		shown->alignment = Engine::TextAlignment::MiddleCenter;
		field->textComponent = shown;
		field->characterLimit = 16;
		field->onRefused.AddListener([this](const std::string &t) { refused.push_back(t); });
		field->onEndEdit.AddListener([this](const std::string &t) { ended.push_back(t); });
		driver.Step();
	}
	// The world outlives the lists its listeners write to: the edit ends first.
	~InputFieldTest() override { world.GetEventSystem().SetFocused(nullptr); }

	void Focus()
	{
		driver.Tap(Screen({0, 0}));
		driver.RunFrames(2);
		ASSERT_TRUE(field->IsFocused());
	}
	const Engine::DrawItem *Drawn(const std::string &name) { return world.BuildDrawList().Find(name); }

	std::shared_ptr<EntryProbe> entry = std::make_shared<EntryProbe>();
	Engine::InputField *field = nullptr;
	Engine::Text *shown = nullptr;
	std::vector<std::string> refused;
	std::vector<std::string> ended;
};

TEST_F(InputFieldTest, FocusOpensThePlatformEntryOverTheFieldWhichFollowsItUntilTheEditEnds)
{
	Focus();
	ASSERT_EQ(entry->calls.size(), 1u);
	EXPECT_EQ(entry->Last().what, "open");
	EXPECT_EQ(entry->Last().kind, Engine::TextInput::Kind::Text);
	const Engine::Rect rect = Engine::RectTransform::Of(field->GetObject()).ScreenRect();
	EXPECT_EQ(entry->Last().rect, rect);
	EXPECT_EQ(rect, (Engine::Rect{540 - 180, 960 - 65, 360, 130}));

	// What is typed reaches the field, and the entry hears the field's text (it holds what the field took).
	driver.Type("Aiko");
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), "Aiko");
	EXPECT_EQ(entry->Last().what, "follow");
	EXPECT_EQ(entry->Last().text, "Aiko");
	// The field moves (a window slides): the entry goes with it.
	Engine::RectTransform::Of(field->GetObject()).SetAnchoredPosition({0, 300});
	driver.RunFrames(1);
	EXPECT_EQ(entry->Last().what, "follow");
	EXPECT_EQ(entry->Last().rect.y, 960 + 300 - 65);

	driver.Type("\n");
	driver.RunFrames(1);
	EXPECT_EQ(entry->Last().what, "close");
	EXPECT_EQ(ended, (std::vector<std::string>{"Aiko"}));

	// A number field asks for digits; a field destroyed while edited closes its entry.
	field->contentType = Engine::InputField::ContentType::IntegerNumber;
	field->ActivateInputField();
	EXPECT_EQ(entry->Last().kind, Engine::TextInput::Kind::Number);
	world.Destroy(field->GetObject());
	driver.RunFrames(2);
	EXPECT_EQ(entry->Last().what, "close");
	EXPECT_EQ(world.GetEventSystem().Focused(), nullptr);
}

TEST_F(InputFieldTest, ShowsTheCompositionUnderlinedUntilTheInputMethodCommitsIt)
{
	Focus();
	driver.Type("Ai");
	world.GetEventSystem().QueueComposition("こう");
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), "Ai");
	EXPECT_EQ(field->Composition(), "こう");
	EXPECT_EQ(shown->text, "Aiこう");
	const Engine::DrawItem *line = Drawn("Composition");
	ASSERT_NE(line, nullptr);
	const Engine::DrawItem *text = Drawn("Shown");
	// The underline spans the two composed characters, not the committed ones.
	const Engine::TextLayout layout = Engine::TextLayout::Lay("Ai", 40, false, 0, world.GetTextMetrics());
	const float textLeft = text->rect.Center().x - Engine::TextLayout::Lay("Aiこう", 40, false, 0, world.GetTextMetrics()).Width() / 2;
	EXPECT_NEAR(line->rect.x, textLeft + layout.Width(), 1);
	EXPECT_NEAR(line->rect.width, 80, 1);

	// The committed text replaces the composition; an input method that gives up leaves the text alone.
	world.GetEventSystem().QueueComposition("");
	driver.Type("こう");
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), "Aiこう");
	EXPECT_EQ(field->Composition(), "");
	EXPECT_EQ(Drawn("Composition"), nullptr);
	world.GetEventSystem().QueueComposition("き");
	driver.RunFrames(1);
	world.GetEventSystem().QueueComposition("");
	driver.RunFrames(1);
	EXPECT_EQ(shown->text, "Aiこう");
	// The end of the edit drops a composition left open.
	world.GetEventSystem().QueueComposition("き");
	driver.RunFrames(1);
	field->DeactivateInputField();
	EXPECT_EQ(shown->text, "Aiこう");
	EXPECT_EQ(ended.back(), "Aiこう");
}

TEST_F(InputFieldTest, RefusesCharactersItsFontCannotDrawAndSaysWhich)
{
	Focus();
	driver.Type("A漢bカ한");
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), "Abカ");
	EXPECT_EQ(refused, (std::vector<std::string>{"漢한"}));
	// The platform's entry, which holds what was typed into it, hears what the field kept.
	const std::size_t calls = entry->calls.size();
	driver.Type("字");
	driver.RunFrames(1);
	ASSERT_EQ(entry->calls.size(), calls + 1);
	EXPECT_EQ(entry->Last().what, "follow");
	EXPECT_EQ(entry->Last().text, "Abカ");
	// While composing, what the font cannot draw is left out of the shown composition.
	world.GetEventSystem().QueueComposition("か漢");
	driver.RunFrames(1);
	EXPECT_EQ(field->Composition(), "か");
	// A number field refuses letters as not being numbers, which is no font's fault.
	field->DeactivateInputField();
	field->contentType = Engine::InputField::ContentType::IntegerNumber;
	field->SetText("");
	field->ActivateInputField();
	driver.Type("1x2");
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), "12");
	EXPECT_EQ(refused.size(), 2u);
}

TEST_F(InputFieldTest, ShowsWhatWasTypedAsItStandsOnOneLine)
{
	// A text's markup and its breaks at spaces are not a typed name's: it shows literally, on one line.
	shown->richText = true;
	shown->wrap = true;
	Focus();
	field->characterLimit = 0;
	driver.Type("<b>Ann</b> <color=red>Lee");
	driver.RunFrames(1);
	const Engine::DrawItem *text = Drawn("Shown");
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(text->text, "<b>Ann</b> <color=red>Lee");
	EXPECT_EQ(shown->Fitted().layout.Lines(), 1);
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndNeverCutsOne)
{
	const struct {
		int limit;
		std::string typed, kept;
	} cases[] = {
		{4, "Ник Ок", "Ник "},
		{3, "あいうえお", "あいう"},
		{2, "éé\bü", "éü"},
		{0, "Длинное-имя-без-предела", "Длинное-имя-без-предела"},
	};
	Focus();
	for (const auto &c : cases) {
		field->SetText("");
		field->characterLimit = c.limit;
		driver.Type(c.typed);
		driver.RunFrames(1);
		EXPECT_EQ(field->GetText(), c.kept) << c.typed;
		EXPECT_EQ(Engine::Utf8::Length(field->GetText()), Engine::Utf8::Length(c.kept));
	}
}

TEST_F(InputFieldTest, AFocusedFieldShowsABlinkingCaretAtTheEndOfItsTextEvenWhenEmpty)
{
	field->SetText("");
	EXPECT_EQ(Drawn("Caret"), nullptr);
	Focus();
	const Engine::DrawItem *caret = Drawn("Caret");
	ASSERT_NE(caret, nullptr);
	// Empty and centred: the caret stands in the middle of the field, a line high.
	EXPECT_NEAR(caret->rect.Center().x, 540, 4);
	EXPECT_NEAR(caret->rect.Center().y, 960, 1);
	EXPECT_GT(caret->rect.height, 30);
	// It blinks, and comes back at once when the player types.
	driver.RunSeconds(Engine::InputField::CaretBlink + 0.05);
	EXPECT_EQ(Drawn("Caret"), nullptr);
	driver.Type("Aiko");
	driver.RunFrames(1);
	caret = Drawn("Caret");
	ASSERT_NE(caret, nullptr);
	const float width = Engine::TextLayout::Lay("Aiko", 40, false, 0, world.GetTextMetrics()).Width();
	EXPECT_NEAR(caret->rect.x, 540 + width / 2, 1);
	driver.RunSeconds(2 * Engine::InputField::CaretBlink);
	EXPECT_NE(Drawn("Caret"), nullptr);
	// The end of the edit takes it away.
	driver.Tap(Screen({0, 700}));
	driver.RunFrames(2);
	EXPECT_EQ(Drawn("Caret"), nullptr);
}

TEST_F(InputFieldTest, ALongTextShrinksThenScrollsToKeepTheCaretInItsField)
{
	Focus();
	const std::string name = "アイウエオカキクケコサシスセソタ";
	driver.Type(name);
	driver.RunFrames(1);
	EXPECT_EQ(field->GetText(), name);
	// Sixteen wide characters do not fit 340 units even at the smallest size: the end shows.
	const Engine::DrawItem *text = Drawn("Shown");
	ASSERT_NE(text, nullptr);
	EXPECT_EQ(text->text.rfind("\u2026", 0), 0u);
	EXPECT_EQ(text->text.substr(text->text.size() - 6), "ソタ");
	EXPECT_GE(text->fontSize, 40 * Engine::TextFit::MinShare - 0.01f);
	EXPECT_LE(Engine::TextLayout::Lay(text->text, text->fontSize, false, 0, world.GetTextMetrics()).Width(), 340.01f);
	const Engine::DrawItem *caret = Drawn("Caret");
	ASSERT_NE(caret, nullptr);
	const Engine::Rect box = text->rect;
	EXPECT_GE(caret->rect.x, box.x);
	EXPECT_LE(caret->rect.XMax(), box.XMax() + 0.01f);

	// A shorter text only shrinks, and shows whole.
	field->SetText("Константинопольц");
	EXPECT_EQ(Drawn("Shown")->text, "Константинопольц");
	EXPECT_LT(Drawn("Shown")->fontSize, 40);

	// Out of the edit, the field shows its beginning again; the text itself was never cut.
	field->SetText(name);
	field->DeactivateInputField();
	EXPECT_EQ(field->GetText(), name);
	EXPECT_EQ(Drawn("Shown")->text.rfind("アイ", 0), 0u);
}

TEST_F(InputFieldTest, InputFieldsTakeTypedTextWhileFocused)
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

}  // namespace
