#include "services/CSVLoader.h"
#include "services/LocalizationSystem.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

#include <set>

using Game::CSVLoader;

namespace {

// The shipped table: every row has a text in each of the seven languages, and the keys that code
// looks up are all there.
TEST(LocalizationTable, HoldsEveryKeyTheCodeLooksUpInAllLanguages)
{
	GameTest::TempFolder folder;
	auto world = GameTest::MakeWorld(folder.path);
	CSVLoader loader;
	loader.LoadCSV();
	ASSERT_FALSE(loader.csvFile.empty());
	EXPECT_EQ(loader.csvFile.substr(0, loader.csvFile.find('\n')), "\"key\", \"en\", \"ru\", \"fr\", \"ger\", \"jap\", \"kor\", \"por\"");

	std::set<std::string> keys;
	std::size_t start = loader.csvFile.find('\n') + 1;
	while (start < loader.csvFile.size()) {
		std::size_t end = loader.csvFile.find('\n', start);
		if (end == std::string::npos)
			end = loader.csvFile.size();
		const std::string line = loader.csvFile.substr(start, end - start);
		start = end + 1;
		if (line.empty())
			continue;
		const auto fields = loader.SplitRow(line);
		EXPECT_EQ(fields.size(), 8u) << line;
		EXPECT_TRUE(keys.insert(fields[0]).second) << "duplicate key " << fields[0];
		for (const auto &field : fields)
			EXPECT_FALSE(field.empty()) << line;
	}
	for (const char *key : {"collection", "info", "next_runner", "unlocked", "not_enough_money", "all_skins_collected", "players_found", "lobby_quit", "quit_game_tip",
			 "sure_quit", "on_txt", "off_txt", "search_fun_text_01", "search_fun_text_02", "search_fun_text_03", "search_fun_text_04", "search_fun_text_05"})
		EXPECT_TRUE(keys.count(key)) << key;
	// Every language has its column, and its button in the settings window its caption.
	for (const Game::LocalizationSystem::LanguageEntry &language : Game::LocalizationSystem::Languages) {
		EXPECT_EQ(loader.GetDictionaryValues(language.code).size(), keys.size()) << language.code;
		EXPECT_TRUE(keys.count(language.buttonKey)) << language.buttonKey;
	}
}

}  // namespace
