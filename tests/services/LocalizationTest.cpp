/*
 * Runs the localization code from the table text up to the reloaded scene. The first tests feed
 * CSVLoader tables and rows straight from memory and pin how it cuts and trims them. The
 * Localization fixture then writes a real table, builds a world over it and loads a lobby that
 * looks up "hello" on each load. The choice tests press the lobby's GetLocalization component,
 * step the world once so that the scene reloads, and compare the language, the store and the
 * recorded texts.
 */
#include "data/SaveManager.h"
#include "engine/SceneManager.h"
#include "services/CSVLoader.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedString.h"
#include "services/TextLocalizerUI.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

using Game::CSVLoader;
using Game::GetLocalization;
using Game::LocalizationSystem;
using Language = LocalizationSystem::Language;

namespace {

struct CsvCase {
	const char *name;
	std::string table;
	std::string column;
	std::string key;
	// No value means that the dictionary has no entry for the key, which differs from an entry
	// with an empty text.
	std::optional<std::string> text;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const CsvCase &c, std::ostream *os)
{
	*os << c.name;
}

class CsvDialect : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvDialect, ReadsTheTextOfAKey)
{
	GameTest::TempFolder folder;
	auto world = GameTest::MakeWorld(folder.path);
	CSVLoader loader;
	loader.csvFile = GetParam().table;
	const auto dictionary = loader.GetDictionaryValues(GetParam().column);
	const auto it = dictionary.find(GetParam().key);
	const std::optional<std::string> text = it == dictionary.end() ? std::nullopt : std::optional<std::string>(it->second);
	EXPECT_EQ(text, GetParam().text);
}

// The comma and space between the quoted codes matter: the header is cut at the whole
// quote-comma-space-quote run.
const std::string header = "\"key\", \"en\", \"ru\"\n";

// Some results follow from how the header is cut. In NoSpaceHeaderIsOneCell the header stays one
// cell that contains "ru", so the column is number 0 and the text found for "a" is the key itself.
// CodeMatchesAsASubstring finds "en" inside "lang_en". ShortRowAddsNothing has two fields where
// "ru" needs a third, so the key gets no entry rather than an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, CsvDialect,
	::testing::Values(CsvCase{"QuotedComma", header + "\"greet\",\"Hello, world\",\"Privet\"", "en", "greet", "Hello, world"},
		CsvCase{"SecondColumn", header + "\"greet\",\"Hello, world\",\"Privet\"", "ru", "greet", "Privet"},
		CsvCase{"TrailingSpaceKept", header + "greet, Hello ,Privet", "en", "greet", "Hello "},
		CsvCase{"DoubledQuotesKept", header + "say, \"say \"\"hi\"\"\"", "en", "say", "say \"\"hi"},
		CsvCase{"FirstRowWins", header + "info, First\ninfo, Second", "en", "info", "First"},
		CsvCase{"CarriageReturnsDropped", "\"key\", \"en\", \"ru\"\r\n\"a\", \"A\", \"Б\"\r\n", "ru", "a", "Б"},
		CsvCase{"ShortRowAddsNothing", header + "lonely, Alone\n\n", "ru", "lonely", std::nullopt},
		CsvCase{"NoSpaceHeaderIsOneCell", "\"key\",\"en\",\"ru\"\n\"a\",\"A\",\"B\"", "ru", "a", "a"},
		CsvCase{"CodeMatchesAsASubstring", "\"key\", \"lang_en\"\nk, text", "en", "k", "text"},
		CsvCase{"MissingColumnFallsBackToEnglish", header + "a, A, B", "kor", "a", "A"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(CsvDialect, CutsRowsOnlyAtCommasOutsideQuotes)
{
	CSVLoader loader;
	EXPECT_EQ(loader.SplitRow("a,\"b,c\",d"), (std::vector<std::string>{"a", "b,c", "d"}));
	// Leading spaces and quotes go, and so do quotes and a carriage return at the end, however
	// many there are.
	EXPECT_EQ(loader.SplitRow(" \" x\",  \"\"y\"\"\r"), (std::vector<std::string>{"x", "y"}));
	// An empty line still gives one field, so a caller may read field 0.
	EXPECT_EQ(loader.SplitRow(""), (std::vector<std::string>{""}));
	// The outer quotes stay on the first and last cells. An equality test on the code would
	// therefore miss the last column, where the cell is por with a quote after it.
	EXPECT_EQ(loader.SplitHeader("\"key\", \"en\", \"por\""), (std::vector<std::string>{"\"key", "en", "por\""}));
}

class Localization : public ::testing::Test {
protected:
	// The table has to be on disk before Restart, because loading the lobby already looks up
	// "hello".
	void SetUp() override
	{
		GameTest::WriteText(folder.path / "assets" / "Localization" / "Localization.csv",
			"\"key\", \"en\", \"ru\", \"fr\", \"ger\", \"jap\", \"kor\", \"por\"\n"
			"\"hello\", \"Hello\", \"Привет\", \"Bonjour\", \"Hallo\", \"こんにちは\", \"안녕하세요\", \"Olá\"\n"
			"\"blank\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"\n");
		Restart();
	}
	// Stands for quitting and starting again: the data folder stays, so stored values carry over.
	// The list in shown is not cleared and goes on growing.
	void Restart()
	{
		// Without this reset the assignment below would build the new world while the old one
		// still exists.
		world.reset();
		world = GameTest::MakeWorld(folder.path / "data", folder.path / "assets");
		world->Scenes().Register("Lobby", [this](Engine::World &w) {
			// One entry for each load of the lobby, so the size of shown counts the loads and its
			// last entry tells the language of the newest.
			shown.push_back(LocalizationSystem::Localize("hello"));
			w.CreateObject("Buttons").AddComponent<GetLocalization>();
			Engine::Object &title = w.CreateObject("Title");
			// A placeholder that differs from every text in the table, so a title that was not
			// localized shows up in the comparison.
			title.AddComponent<Engine::Text>().text = "unset";
			title.AddComponent<Game::TextLocalizerUI>().localizedString = "hello";
		});
		world->Scenes().LoadNow("Lobby");
	}
	GetLocalization &Buttons() { return *world->FindObjectOfType<GetLocalization>(); }
	std::string StoredLanguage() { return Game::SaveManager::GetStringValue("Language"); }
	std::string Title() { return world->FindObjectOfType<Engine::Text>()->text; }

	// Declared before world and so destroyed after it: the folder outlasts the world that uses it.
	GameTest::TempFolder folder;
	std::unique_ptr<Engine::World> world;
	std::vector<std::string> shown;
};

TEST_F(Localization, StartsInEnglishAndAnswersKeys)
{
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::English);
	EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
	EXPECT_EQ(LocalizationSystem::GetLocalisedValue("missing"), std::nullopt);
	EXPECT_EQ(LocalizationSystem::Localize("missing"), "missing");
	EXPECT_EQ(LocalizationSystem::Localize("blank"), "blank");
	EXPECT_EQ(Game::LocalizedString("hello").Value(), "Hello");
	EXPECT_EQ(Game::LocalizedString("missing").Value(), "");
	EXPECT_FALSE(Game::SaveManager::HasKey("Language"));
}

TEST_F(Localization, AChosenLanguageIsStoredAndTheSceneReloadsInIt)
{
	// The title is read only after a step, which gives TextLocalizerUI its chance to replace
	// "unset".
	world->Step(1.0f / 60);
	EXPECT_EQ(Title(), "Hello");
	Buttons().ChooseLanguage(1);
	// The choice is in the store at once, before the step that reloads the scene.
	EXPECT_EQ(StoredLanguage(), "Russian");
	world->Step(1.0f / 60);
	EXPECT_EQ(shown, (std::vector<std::string>{"Hello", "Привет"}));
	EXPECT_EQ(Title(), "Привет");
	// The next run starts in the stored language.
	Restart();
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::Russian);
	EXPECT_EQ(shown.back(), "Привет");
}

struct ChoiceCase {
	const char *name;
	Language from;
	std::function<void(GetLocalization &)> choose;
	// No value means that the choice is ignored: same language, nothing stored, no reload.
	std::optional<Language> result;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
	*os << c.name;
}

// Localization is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LanguageChoice : public Localization, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, EndsInTheExpectedLanguage)
{
	// Sets the starting language without storing it or reloading the lobby. The ignored case
	// relies on this when it expects no stored key and a single load.
	LocalizationSystem::SetLanguage(GetParam().from);
	GetParam().choose(Buttons());
	world->Step(1.0f / 60);
	if (GetParam().result) {
		EXPECT_EQ(LocalizationSystem::CurrentLanguage(), *GetParam().result);
		EXPECT_EQ(StoredLanguage(), LocalizationSystem::Name(*GetParam().result));
		// The load in SetUp and the reload after the choice.
		EXPECT_EQ(shown.size(), 2u);
	} else {
		EXPECT_EQ(LocalizationSystem::CurrentLanguage(), GetParam().from);
		EXPECT_FALSE(Game::SaveManager::HasKey("Language"));
		EXPECT_EQ(shown.size(), 1u);
	}
}

// The indices run from 0 for English to 6 for Portuguese. Switching from 6 wraps to 0, index 7 is
// ignored, and -1 is taken as English instead of being ignored.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
	::testing::Values(ChoiceCase{"SwitchWrapsToEnglish", Language::Portuguese, [](GetLocalization &g) { g.SwitchLanguage(); }, Language::English},
		ChoiceCase{"SwitchGoesToTheNext", Language::French, [](GetLocalization &g) { g.SwitchLanguage(); }, Language::German},
		ChoiceCase{"IndexAboveSixDoesNothing", Language::Korean, [](GetLocalization &g) { g.ChooseLanguage(7); }, std::nullopt},
		ChoiceCase{"NegativeIndexIsEnglish", Language::Korean, [](GetLocalization &g) { g.ChooseLanguage(-1); }, Language::English},
		ChoiceCase{"LastIndexIsPortuguese", Language::English, [](GetLocalization &g) { g.ChooseLanguage(6); }, Language::Portuguese},
		ChoiceCase{"DefaultIsEnglish", Language::Japanese, [](GetLocalization &g) { g.ChooseDefaultLanguage(); }, Language::English}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(Localization, AStoredTextThatIsNoLanguageNameGivesEnglish)
{
	Game::SaveManager::Add("Language", "Klingon");
	// The stored name is read when a world starts, so the text has to be in place before the
	// restart.
	Restart();
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::English);
	EXPECT_EQ(world->GetLog().Count("is not a language name", Engine::Log::Level::Warning), 1);
	EXPECT_EQ(StoredLanguage(), "Klingon");
}

}  // namespace
