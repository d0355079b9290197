/*
 * Opens the settings window in a fully installed game world and checks that a change made there
 * reaches DataController, the saved values and the widgets. Open() loads the lobby, brings up the
 * window and hands back its live instance, on which the tests then act. They work either directly,
 * with Enter() filling a field and a Change method storing it, or through clicks, taps and queued
 * text that take the player's path. Taps and typed text need frames to run before their effect can
 * be read. Choosing a language reloads the lobby and ends the window, so its reference must not be
 * used afterwards.
 */
#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Object.h"
#include "engine/RecordingSender.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "services/LinkOpener.h"
#include "services/LocalizationSystem.h"
#include "shell/FlagButton.h"
#include "shell/SettingsWindow.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using Game::SettingsWindow;

namespace {

// A font like the game's: Latin, Cyrillic and kana, no kanji.
class GameLikeFont : public Engine::FixedTextMetrics {
public:
	// Cyrillic and its supplement end at U+052F, and U+2026 is the ellipsis. The hint test depends
	// on these bounds: さ is U+3055 and is drawn, 桜 is U+685C and is not.
	bool Draws(std::uint32_t cp) const override { return cp < 0x530 || cp == 0x2026 || (cp >= 0x3000 && cp <= 0x30FF); }
};

// Whether the platform's text entry is open.
class Entry : public Engine::TextInput {
public:
	// Follows Open and Close alone, so a test can tell whether focus opened the entry and whether
	// leaving the field closed it.
	bool open = false;
	void Open(const Engine::Rect &, const std::string &, Kind) override { open = true; }
	void Follow(const Engine::Rect &, const std::string &) override {}
	void Close() override { open = false; }
};

class SettingsWindowTest : public GameTest::ShellWorld {
protected:
	// Runs half a second before handing out the window, so later taps and measurements don't meet
	// it in its first frames. Each call loads the lobby again, so use the newest reference.
	SettingsWindow &Open()
	{
		LoadLobby().ShowSettingsMenu();
		Run(0.5);
		return *SettingsWindow::Instance();
	}
	// Fills the field without raising its events, so nothing is stored until the test calls the
	// matching Change method itself.
	static void Enter(const Engine::Handle<Engine::InputField> &field, const std::string &text) { field->SetTextWithoutNotify(text); }
};

TEST_F(SettingsWindowTest, AFreshProfileShowsTheDefaultFlagAndNameAndEveryFlagCell)
{
	SettingsWindow &window = Open();
	EXPECT_EQ(window.chosenFlag->sprite, "Default_flag");
	EXPECT_EQ(window.playerNameInput->text, "DefaultName");
	std::vector<Game::FlagButton *> cells;
	// The true also collects inactive children, so the cells are found although the flag panel has
	// not been opened yet.
	window.flagPlace->GetObject().GetComponentsInChildren(cells, true);
	ASSERT_EQ(cells.size(), SettingsWindow::CountryFlags().size());
	bool hasDefault = false;
	// Looks through all cells, so the default flag may stand anywhere in the grid.
	for (const Game::FlagButton *cell : cells)
		hasDefault |= cell->flagKey == "Default_flag";
	EXPECT_TRUE(hasDefault);
	// The height counts the active rows.
	EXPECT_GT(window.windowRectTransform->Height(), 1000);
	EXPECT_FLOAT_EQ(window.windowRectTransform->Width(), 800);

	window.OpenFlagPanel();
	Run(0.5);
	ASSERT_TRUE(window.flagPanel->ActiveSelf());
	// The cell pointers were taken before the panel opened, so opening it must not rebuild the
	// grid. One click stores the flag, changes the picture and closes the panel, all before
	// another frame runs.
	cells[3]->GetObject().GetComponent<Engine::Button>()->Click();
	EXPECT_EQ(Data().playerPreferedFlag, cells[3]->flagKey);
	EXPECT_EQ(window.chosenFlag->sprite, cells[3]->flagKey);
	EXPECT_FALSE(window.flagPanel->ActiveSelf());
}

TEST_F(SettingsWindowTest, MusicOffIsStoredAtOnceAndSilencesTheMusicBus)
{
	SettingsWindow &window = Open();
	// The call toggles, so the False checks below rely on a fresh profile starting with music on.
	window.SwitchMusic();
	EXPECT_FALSE(Data().musicEnabled);
	// The fallback is the opposite of the expected value: if nothing had been saved, this would
	// read true and fail.
	EXPECT_FALSE(Game::SaveManagerSafe::GetValue<bool>("music", true));
	// Starts away from the expected -80, so a lookup that wrote nothing would fail the check.
	float music = 0;
	world.GetAudio().Mixer().GetFloat(SettingsWindow::MusicVolume, music);
	EXPECT_FLOAT_EQ(music, -80);
	EXPECT_EQ(window.musicButtonImage->sprite, window.disabledSprite);
	// Switching music leaves the window open, unlike choosing a language.
	EXPECT_NE(SettingsWindow::Instance(), nullptr);
}

TEST_F(SettingsWindowTest, ResetRestoresTheTuningAndKeepsTheStartShield)
{
	SettingsWindow &window = Open();
	// The first three get the opposite of what the reset must leave, so a switch it skipped would
	// show. The start shield is set on and must still be on afterwards.
	Data().enableDumbBots = true;
	Data().enableObstacles = true;
	Data().enableOwnDamage = false;
	Data().enableStartShield = true;
	Enter(window.startSpeedInput, "33");
	// Stores the 33, so the reset has a changed speed to undo in the data as well as in the field.
	window.ChangeSpeed();
	window.ToDefault();
	EXPECT_EQ(window.startSpeedInput->GetText(), "10");
	EXPECT_EQ(window.accelerationInput->GetText(), "0.05");
	EXPECT_EQ(window.projectilesDeltaInput->GetText(), "0");
	EXPECT_FLOAT_EQ(Data().startSpeed, 10);
	EXPECT_FLOAT_EQ(Data().acceleration, 0.05f);
	EXPECT_EQ(Data().projectilesDelta, 0);
	EXPECT_FALSE(Data().enableDumbBots);
	EXPECT_FALSE(Data().enableObstacles);
	EXPECT_TRUE(Data().enableOwnDamage);
	EXPECT_TRUE(Data().enableStartShield);
	// Again the fallbacks contradict the expected values, so both keys must really have been
	// written by the reset.
	EXPECT_FALSE(Game::SaveManagerSafe::GetValue<bool>("enable_dumb_bots", true));
	EXPECT_TRUE(Game::SaveManagerSafe::GetValue<bool>("enable_own_dmg", false));
}

TEST_F(SettingsWindowTest, TuningTextThatWouldBreakAMatchIsRefusedAndLogged)
{
	SettingsWindow &window = Open();
	struct Case {
		const char *text;
		bool taken;
		float value;
	};
	// Blanks around a number and an exponent are accepted: " 12.5 " gives 12.5 and "1e1" gives 10.
	// Refused are the non-finite words, 1e39 (a float ends near 3.4e38), hexadecimal, a decimal
	// comma, empty text and an exponent without digits.
	const Case speeds[] = {{" 12.5 ", true, 12.5f}, {"-3", true, -3}, {"1e1", true, 10}, {"NaN", false, 0}, {"Infinity", false, 0}, {"-inf", false, 0},
		{"1e39", false, 0}, {"0x10", false, 0}, {"12,5", false, 0}, {"", false, 0}, {"1e", false, 0}};
	for (const Case &c : speeds) {
		// Both values are put back for each text, so a refused one is seen to leave the earlier
		// value alone instead of writing 0.
		Data().startSpeed = 17.5f;
		Data().acceleration = 0.05f;
		Enter(window.startSpeedInput, c.text);
		Enter(window.accelerationInput, c.text);
		window.ChangeSpeed();
		window.ChangeAcceleration();
		EXPECT_FLOAT_EQ(Data().startSpeed, c.taken ? c.value : 17.5f) << c.text;
		EXPECT_FLOAT_EQ(Data().acceleration, c.taken ? c.value : 0.05f) << c.text;
	}
	// The table holds eight refused texts, so one line for each is the least the log may contain.
	EXPECT_GE(Logged("is not a usable turning rate"), 8);
	struct Delta {
		std::string text;
		int expected;
	};
	// The window takes what the saved value keeps and a match holds: one limit.
	const int most = Game::DataController::MaxProjectilesDelta;
	// The limit itself is taken on both sides, while one more is refused, not clamped to the
	// limit. 2147483647 is the largest 32-bit int, and the twenty-digit number does not fit even
	// 64 bits, so parsing must survive overflow. A fraction is refused, not rounded.
	for (const Delta &d : {Delta{"3", 3}, Delta{" -2", -2}, Delta{"60", 60}, Delta{std::to_string(most), most}, Delta{std::to_string(-most), -most},
			 Delta{std::to_string(most + 1), 0}, Delta{"2147483647", 0}, Delta{"99999999999999999999", 0}, Delta{"1.5", 0}, Delta{"NaN", 0}}) {
		// Starting from 0 makes an expected 0 mean that the text was refused and nothing was
		// stored.
		Data().projectilesDelta = 0;
		Enter(window.projectilesDeltaInput, d.text);
		window.ChangeProjectilesDelta();
		EXPECT_EQ(Data().projectilesDelta, d.expected) << d.text;
	}
}

TEST_F(SettingsWindowTest, TheNameKeepsNoControlCharactersAndStaysWithinTheLimit)
{
	SettingsWindow &window = Open();
	const int limit = window.playerNameInputField->characterLimit;
	// With a limit of 0 the row of forty x would expect an empty name and prove nothing about
	// cutting.
	ASSERT_GT(limit, 0);
	struct Case {
		std::string typed;
		std::string stored;
	};
	// Control characters are dropped, not replaced by blanks, so "Ann\nBee" closes up to "AnnBee".
	// Of the escape sequence only the escape character goes and the printable "[31m" stays.
	// U+2028, the line separator, is dropped as well.
	const Case cases[] = {{"Ann\nBee", "AnnBee"}, {"Tab\tbed\r", "Tabbed"}, {"\x1b[31mRed", "[31mRed"},
		{std::string(40, 'x'), std::string(static_cast<std::size_t>(limit), 'x')}, {"Ёжик\u2028ёж", "Ёжикёж"},
		{"日本語の名前がとても長いですねえ本当に長い", "日本語の名前がとても長いですねえ本当に長い"}};
	for (const Case &c : cases) {
		Enter(window.playerNameInputField, c.typed);
		window.ChangePlayerName();
		// The long Japanese row is listed uncut, so the expected name is cut here to whatever
		// limit the field has.
		const std::string expected = SettingsWindow::CleanName(c.stored, limit);
		EXPECT_EQ(Data().playerName, expected) << c.typed;
		EXPECT_EQ(Game::SaveManagerSafe::GetValue<std::string>("player_name", ""), expected);
		EXPECT_EQ(window.playerNameInputField->GetText(), expected);
	}
	// The limit counts characters, not bytes: 16 of the 21 are kept, which is 48 bytes of UTF-8. A
	// cut at byte 16 would split the sixth character.
	EXPECT_EQ(SettingsWindow::CleanName("日本語の名前がとても長いですねえ本当に長い", 16), "日本語の名前がとても長いですねえ");
}

TEST_F(SettingsWindowTest, EachControlOfTheWindowChangesItsOwnSetting)
{
	SettingsWindow &window = Open();
	Game::DataController &data = Data();
	// Pairs the picture of a switch with a reader of its setting; the picture is only the way to
	// find the button that takes the tap.
	struct Switch {
		Engine::Handle<Engine::Image> control;
		std::function<bool()> value;
	};
	const Switch switches[] = {
		{window.soundButtonImage, [&] { return data.soundEnabled; }},
		{window.musicButtonImage, [&] { return data.musicEnabled; }},
		{window.dumbBotsButtonImage, [&] { return data.enableDumbBots; }},
		{window.obstaclesButtonImage, [&] { return data.enableObstacles; }},
		{window.ownDamageButtonImage, [&] { return data.enableOwnDamage; }},
		{window.startShieldButtonImage, [&] { return data.enableStartShield; }},
	};
	for (const Switch &s : switches) {
		// Compares with the value before the click, so the check does not depend on which switches
		// are on by default.
		const bool before = s.value();
		// The switch's whole row takes its tap.
		Engine::Button *tap = s.control->GetObject().GetComponentInParent<Engine::Button>();
		ASSERT_NE(tap, nullptr) << s.control->GetObject().Parent()->Name();
		tap->Click();
		EXPECT_NE(s.value(), before) << s.control->GetObject().Parent()->Name();
	}
	// A field's end of edit stores what was typed.
	struct Field {
		Engine::Handle<Engine::InputField> control;
		const char *typed;
		std::function<bool()> stored;
	};
	// 12.5 and 0.25 are exact in binary, so comparing the stored floats with == is sound here; a
	// value such as 0.1 would need care.
	const Field fields[] = {
		{window.playerNameInputField, "Ann", [&] { return data.playerName == "Ann"; }},
		{window.startSpeedInput, "12.5", [&] { return data.startSpeed == 12.5f; }},
		{window.accelerationInput, "0.25", [&] { return data.acceleration == 0.25f; }},
		{window.projectilesDeltaInput, "3", [&] { return data.projectilesDelta == 3; }},
	};
	for (const Field &f : fields) {
		// The order matters: the field must be active for its deactivation to count as an end of
		// edit, which is what stores the text.
		f.control->ActivateInputField();
		f.control->SetText(f.typed);
		f.control->DeactivateInputField();
		EXPECT_TRUE(f.stored()) << f.typed;
	}
	// The language panel has a button for each language of the list, in its order, choosing it under
	// its own caption, and none besides.
	const auto &languages = Game::LocalizationSystem::Languages;
	for (std::size_t i = 0; i < languages.size(); ++i) {
		const std::string key = languages[i].buttonKey;
		const Engine::Object *button = Find("Language_" + key);
		ASSERT_NE(button, nullptr) << key;
		EXPECT_EQ(button->Parent(), window.languagePanel.Get()) << key;
		EXPECT_EQ(button->GetComponent<Engine::Button>()->action, "ChooseLanguage");
		// The argument is the language's position in the list, so reordering the list without the
		// layout would make buttons choose the wrong language.
		EXPECT_EQ(button->GetComponent<Engine::Button>()->actionArgument, static_cast<int>(i)) << key;
		const Engine::Object *caption = Find("Label_" + key);
		ASSERT_NE(caption, nullptr) << key;
		EXPECT_EQ(caption->GetComponent<Engine::Text>()->text, Game::LocalizationSystem::Localize(key));
	}
	// Counts from the panel's side: the loop above finds a button for each language, this one
	// finds any chooser beyond them.
	std::size_t choosers = 0;
	for (const Engine::Object *child : window.languagePanel->Children())
		if (const Engine::Button *button = child->GetComponent<Engine::Button>(); button && button->action == "ChooseLanguage")
			++choosers;
	EXPECT_EQ(choosers, languages.size());
	window.OpenLanguagePanel();
	Run(0.5);
	ASSERT_TRUE(window.languagePanel->ActiveSelf());
	// Goes through the screen position, so the panel has to be open and laid out, which is why
	// half a second runs first.
	Tap("Language_lang_portuguese");
	Run(0.2);
	EXPECT_EQ(Game::LocalizationSystem::CurrentLanguage(), Game::LocalizationSystem::Language::Portuguese);
}

TEST_F(SettingsWindowTest, ChoosingALanguageReloadsTheLobbyInIt)
{
	SettingsWindow &window = Open();
	// 2 is the position of French in the language list.
	window.ChooseLanguage(2);
	Run(0.2);
	EXPECT_EQ(Game::LocalizationSystem::CurrentLanguage(), Game::LocalizationSystem::Language::French);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	// Find() skips destroyed objects, so this label belongs to the reloaded lobby and not to the
	// one that went.
	Engine::Object *label = Find("Label_play");
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->GetComponent<Engine::Text>()->text, Game::LocalizationSystem::Localize("play"));
	// The settings window went with the old lobby and is not opened again.
	EXPECT_EQ(SettingsWindow::Instance(), nullptr);
}

TEST_F(SettingsWindowTest, ThePrivacyAndSiteLinksOpenThePagesShippedWithTheGame)
{
	SettingsWindow &window = Open();
	const struct {
		void (SettingsWindow::*action)();
		const char *page;
		const char *says;
	} cases[] = {{&SettingsWindow::OpenPrivacyPage, "privacy.html", "Nothing leaves it"}, {&SettingsWindow::OpenSitePage, "about.html", "last runner standing wins"}};
	for (const auto &c : cases) {
		(window.*c.action)();
		// Stops here when nothing was opened, because back() on an empty list is undefined.
		ASSERT_FALSE(Engine::AddressOpener::Of(world).Opened().empty());
		EXPECT_EQ(Engine::AddressOpener::Of(world).Opened().back(), c.page);
		// The page itself ships with the game, in every language, and says what a player looks for.
		std::ifstream file(std::filesystem::path(ORBIT_ASSETS_DIR) / Game::LinkOpener::PagesFolder / c.page);
		ASSERT_TRUE(file) << c.page;
		// Reads the whole page at once; the phrase searched for must therefore stand in it
		// unbroken, with no line break or tag inside.
		const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
		EXPECT_NE(text.find(c.says), std::string::npos) << c.page;
		// Matches the opening section tag literally, so lang must be its only attribute and
		// written with double quotes.
		for (const char *language : {"en", "ru", "fr", "de", "ja", "ko", "pt"})
			EXPECT_NE(text.find(std::string("<section lang=\"") + language + "\">"), std::string::npos) << c.page << " " << language;
	}
}

TEST_F(SettingsWindowTest, TappingTheNameFieldOpensTheKeyboardAndEnterStoresTheTypedName)
{
	const auto entry = std::make_shared<Entry>();
	// The font is set before the lobby is built, so the name field works with it from its first
	// frame.
	world.SetTextMetrics(std::make_shared<GameLikeFont>());
	world.GetEventSystem().SetTextInput(entry);
	const auto type = [this](const std::string &text) {
		world.GetInput().QueueText(text);
		world.Step(Frame);
	};
	SettingsWindow &window = Open();
	Engine::InputField &field = *window.playerNameInputField;
	Tap("Field");
	ASSERT_TRUE(field.IsFocused());
	EXPECT_TRUE(entry->open);
	// "DefaultName" has eleven characters, so eleven backspaces empty the field before the new
	// name is typed.
	type(std::string(11, '\b') + "Aiko ");
	// Text still being composed shows in the label after the typed part, before it is committed.
	world.GetEventSystem().QueueComposition("さくら");
	world.Step(Frame);
	EXPECT_EQ(window.playerNameInput->text, "Aiko さくら");
	// Ends the composition before the committed text arrives; otherwise the same kana could show
	// twice. The newline then submits, which drops focus, closes the entry and stores the name.
	world.GetEventSystem().QueueComposition("");
	type("さくら\n");
	EXPECT_FALSE(field.IsFocused());
	EXPECT_FALSE(entry->open);
	EXPECT_EQ(Data().playerName, "Aiko さくら");
	EXPECT_EQ(Game::SaveManagerSafe::GetValue<std::string>("player_name", ""), "Aiko さくら");
}

TEST_F(SettingsWindowTest, ARefusedCharacterShowsTheHintUnderTheNameUntilTheNextOneIsTaken)
{
	world.SetTextMetrics(std::make_shared<GameLikeFont>());
	const auto type = [this](const std::string &text) {
		world.GetInput().QueueText(text);
		world.Step(Frame);
	};
	SettingsWindow &window = Open();
	ASSERT_NE(window.playerNameHint.Get(), nullptr);
	EXPECT_FALSE(window.playerNameHint->ActiveInHierarchy());
	const float height = window.windowRectTransform->Height();
	Tap("Field");
	// The backspaces and the refused character go through in one frame, leaving the field empty
	// with the hint up.
	type(std::string(11, '\b') + "桜");
	EXPECT_EQ(window.playerNameInputField->GetText(), "");
	EXPECT_TRUE(window.playerNameHint->ActiveInHierarchy());
	EXPECT_GT(window.windowRectTransform->Height(), height);
	// The hint says why, in the player's language.
	const auto *hint = window.playerNameHint->GetComponentInChildren<Engine::Text>(true);
	ASSERT_NE(hint, nullptr);
	EXPECT_NE(hint->text.find("kana"), std::string::npos);
	type("さ");
	EXPECT_FALSE(window.playerNameHint->ActiveInHierarchy());
	// Hiding the hint must give back exactly the height it took.
	EXPECT_FLOAT_EQ(window.windowRectTransform->Height(), height);
	type("\n");
	EXPECT_EQ(Data().playerName, "さ");
}

// The control that sends the recording shows only where the platform can send one, and the window's
// height counts its row then; a press sends the recording.
TEST_F(SettingsWindowTest, TheReplayControlShowsWhereARecordingCanBeSent)
{
	SettingsWindow &without = Open();
	ASSERT_TRUE(without.sendReplayRow.Get());
	EXPECT_FALSE(without.sendReplayRow->ActiveSelf());
	// Kept as the base for the second window, which is compared with it after this one has closed.
	const float height = without.windowRectTransform->Height();
	without.Close();
	Run(1);

	int sent = 0;
	// Set before the second window opens, so that window finds a way to send. The count is raised
	// before the comparison, so the backend reports success from the first call.
	Engine::RecordingSender::Of(world).SetBackend([&sent] { return ++sent > 0; });
	SettingsWindow &with = Open();
	ASSERT_TRUE(with.sendReplayRow->ActiveSelf());
	// The row adds its own height and 10 more to the window.
	EXPECT_FLOAT_EQ(with.windowRectTransform->Height(), height + Engine::RectTransform::Of(*with.sendReplayRow).Height() + 10);
	with.sendReplayRow->Children().front()->GetComponent<Engine::Button>()->Click();
	EXPECT_EQ(sent, 1);
}

}  // namespace
