/*
 * Feeds small tables to the CSV loader and checks the text found for a key in a language column,
 * then the row and header splitting beneath it. The cases pin down how spaces, quotes, line ends
 * and missing cells are read.
 */
#include "services/CSVLoader.h"
#include "data/SaveManager.h"
#include "engine/SceneManager.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedString.h"
#include "services/TextLocalizerUI.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

using Game::CSVLoader;
using Game::GetLocalization;
using Game::LocalizationSystem;

namespace {

// An empty text means the key must be absent from the dictionary.
struct CsvCase {
	const char *name;
	std::string table;
	std::string column;
	std::string key;
	std::optional<std::string> text;
};

// googletest finds this function by its name and prints the case label instead of the raw bytes of
// the struct.
void PrintTo(const CsvCase &c, std::ostream *os)
{
	*os << c.name;
}

class CSVLoaderTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CSVLoaderTest, ReadsTheTextOfAKey)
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

// The space after each comma matters: header cells are cut at quote, comma, space, quote. Without
// it the whole header is one cell, so ru resolves to column 0 and the text found for the key a is
// a itself.
const std::string header = "\"key\", \"en\", \"ru\"\n";

INSTANTIATE_TEST_SUITE_P(Cases, CSVLoaderTest,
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

TEST(CSVLoader, CutsRowsOnlyAtCommasOutsideQuotes)
{
	CSVLoader loader;
	EXPECT_EQ(loader.SplitRow("a,\"b,c\",d"), (std::vector<std::string>{"a", "b,c", "d"}));
	// Leading spaces and quotes are stripped together, as are trailing quotes and the carriage
	// return. Trailing spaces stay, as TrailingSpaceKept shows.
	EXPECT_EQ(loader.SplitRow(" \" x\",  \"\"y\"\"\r"), (std::vector<std::string>{"x", "y"}));
	EXPECT_EQ(loader.SplitRow(""), (std::vector<std::string>{""}));
	EXPECT_EQ(loader.SplitHeader("\"key\", \"en\", \"por\""), (std::vector<std::string>{"\"key", "en", "por\""}));
}

}  // namespace
