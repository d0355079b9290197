/*
 * Checks how saved progress travels between the settings file and the data hub over several runs.
 * A test puts a record or single keys in the store, calls Start for a new run and Hub to load it,
 * then compares the hub's fields, the log and the files on disk. The cases cover first runs, the
 * one-time doubling of old totals, saving on pause and quit, records that cannot be read, and
 * indexes outside the content. Order matters: stored values must be in place before the run that
 * should load them, and the hub must be fetched again after each Start, which replaces the world.
 */
#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"
#include "tests/data/HubFixture.h"

#include <gtest/gtest.h>

#include <limits>

using Game::DataController;
using Game::SaveManager;
using Game::SaveManagerSafe;
using GameTest::ReadText;
using Json = nlohmann::ordered_json;

namespace {

class Progress : public GameTest::HubFixture {
protected:
	void SetUp() override
	{
		// One character with four looks gives three configuration slots: slot 0 is selected and
		// slot 1 is owned.
		WriteRecords({4});
		Start();
	}
	// Stores a saved record (and optionally the migration key) and starts a new run that loads it.
	DataController &LoadWith(const std::string &savedData, bool migrated = false)
	{
		SaveManager::Add("SavedData", savedData);
		if (migrated)
			SaveManagerSafe::Add("modified_progress", true);
		Start();
		return Hub();
	}
	// Reads from disk, so it shows what was really written and not what the store holds in memory.
	Json FileJson() { return Json::parse(ReadText(File())); }
};

TEST_F(Progress, AFirstRunLoadsANewPlayerAndLeavesTheReadKeysInTheFile)
{
	DataController &hub = Hub();
	EXPECT_EQ(hub.TotalScore(), 0);
	EXPECT_EQ(hub.startSpeed, 17.5f);
	EXPECT_EQ(hub.acceleration, 0.05f);
	EXPECT_TRUE(hub.musicEnabled);
	EXPECT_TRUE(hub.soundEnabled);
	EXPECT_EQ(hub.playerName, "DefaultName");
	EXPECT_EQ(hub.playerPreferedFlag, "Default_flag");
	EXPECT_TRUE(hub.enableOwnDamage);
	EXPECT_FALSE(hub.enableStartShield);

	const Json file = FileJson();
	std::vector<std::string> members;
	for (const auto &[name, value] : file.items())
		members.push_back(name);
	// A write puts the value member first; a first tagged read makes the tag member first.
	const std::vector<std::string> expected{"SavedData", SaveManagerSafe::ValueMember("modified_progress"),
		SaveManagerSafe::TagMember("modified_progress"), SaveManagerSafe::TagMember("enable_start_shield"),
		SaveManagerSafe::ValueMember("enable_start_shield"), SaveManagerSafe::TagMember("enable_own_dmg"),
		SaveManagerSafe::ValueMember("enable_own_dmg"), SaveManagerSafe::TagMember("player_name"), SaveManagerSafe::ValueMember("player_name")};
	// The JSON type keeps insertion order, so this also checks the order in which the load touched
	// the keys.
	EXPECT_EQ(members, expected);
	EXPECT_EQ(file["SavedData"], "");
	// Even a first run sets the migration key, so a total earned later is not taken for an old one
	// and doubled.
	EXPECT_EQ(file[SaveManagerSafe::ValueMember("modified_progress")], true);
	EXPECT_EQ(file[SaveManagerSafe::ValueMember("player_name")], "");
	EXPECT_EQ(file[SaveManagerSafe::TagMember("player_name")], "0");
}

// A saved total, whether the migration key is already stored, and the total and planet count
// expected after loading.
struct MigrationCase {
	float saved;
	bool migrated;
	float total;
	int planets;
};

void PrintTo(const MigrationCase &c, std::ostream *os)
{
	*os << c.saved << (c.migrated ? " migrated" : "");
}

class Migration : public Progress, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(Migration, DoublesLargeOldTotalsOnce)
{
	const MigrationCase &c = GetParam();
	Game::GameData data;
	data.totalScore = c.saved;
	DataController &hub = LoadWith(data.Serialize(), c.migrated);
	EXPECT_EQ(hub.TotalScore(), c.total);
	EXPECT_EQ(hub.planetUnlocks, c.planets);
	// The next load finds the key and keeps the value.
	hub.SaveProgress();
	Start();
	EXPECT_EQ(Hub().TotalScore(), c.total);
}

// The total is rounded up before it is doubled: 3000.2 becomes 3001, then 6002, where doubling
// first would give 6001. The limit is tested before rounding: 2499.5 loads as 2500 without
// doubling, while a saved 2500 becomes 5000. With the key present 3000.2 is only rounded, and a
// negative total becomes 0.
INSTANTIATE_TEST_SUITE_P(Table, Migration,
	::testing::Values(MigrationCase{3000.2f, false, 6002, 2}, MigrationCase{2499.5f, false, 2500, 2}, MigrationCase{2500, false, 5000, 2},
		MigrationCase{3000.2f, true, 3001, 2}, MigrationCase{1200.1f, false, 1201, 1}, MigrationCase{-3, false, 0, 0}));

TEST_F(Progress, EveryLoadResetsTheSpeedsAndTheDeveloperSwitches)
{
	// The first three switches are stored as the opposite of what the load must leave. The start
	// shield differs: its stored true is kept, though a first run has it false.
	SaveManagerSafe::Add("enable_obst", true);
	SaveManagerSafe::Add("enable_dumb_bots", true);
	SaveManagerSafe::Add("enable_own_dmg", false);
	SaveManagerSafe::Add("enable_start_shield", true);
	Game::GameData data;
	data.startSpeed = 30;
	data.acceleration = 1;
	DataController &hub = LoadWith(data.Serialize());
	EXPECT_EQ(hub.startSpeed, 17.5f);
	EXPECT_EQ(hub.acceleration, 0.05f);
	EXPECT_FALSE(hub.enableObstacles);
	EXPECT_FALSE(hub.enableDumbBots);
	EXPECT_TRUE(hub.enableOwnDamage);
	EXPECT_TRUE(hub.enableStartShield);
}

TEST_F(Progress, HandEditedSwitchesAndNameReadAsTheirFallbacks)
{
	SaveManagerSafe::Add("music", true);
	SaveManagerSafe::Add("sound", true);
	SaveManagerSafe::Add("player_name", std::string("Ann"));
	Start();
	EXPECT_TRUE(Hub().musicEnabled);
	EXPECT_TRUE(Hub().soundEnabled);
	EXPECT_EQ(Hub().playerName, "Ann");
	// The value member of "music" edited from true to "on"; the tag of the name changed.
	SaveManager::Add(SaveManagerSafe::ValueMember("music"), "on");
	// The name itself is unchanged; a tag that no longer matches is enough to have it refused.
	SaveManager::Add(SaveManagerSafe::TagMember("player_name"), 1);
	Start();
	// A refused music value reads as false, although a run with no music key starts with music on.
	// Sound keeps its value, as each key is checked by itself.
	EXPECT_FALSE(Hub().musicEnabled);
	EXPECT_TRUE(Hub().soundEnabled);
	EXPECT_EQ(Hub().playerName, "DefaultName");
}

TEST_F(Progress, ARecordWithUnknownOrMissingMembersLoads)
{
	DataController &hub = LoadWith(R"({"currentCoins":250,"futureFeature":{"a":1},"unlocks":0})");
	EXPECT_EQ(hub.CurrentCoins(), 250);
	EXPECT_EQ(hub.playerPreferedFlag, "Default_flag");
	EXPECT_EQ(world->GetLog().Count("", Engine::Log::Level::Error), 0);
}

TEST_F(Progress, SavingWritesTheMappedRecordAndLoadingReadsItBack)
{
	DataController &hub = Hub();
	hub.currentCharacter = 0;
	// The planet count is not set by the test; the 1 in the saved text follows from this total.
	hub.SetTotalScore(1500);
	hub.highscore = 321.5f;
	hub.SetCurrentCoins(75);
	hub.totalKills = 9;
	hub.SetProgression(4.25f);
	// Written as 30.0 but left out of the checks after the reload, because loading sets the speed
	// back to 17.5.
	hub.startSpeed = 30;
	hub.projectilesDelta = 2;
	hub.playerPreferedFlag = "Flag_fr";
	hub.haveFreeGift = true;
	hub.losingStreak = 3;
	// The configuration has slot 1 owned and slot 2 not. Swapping them proves that the reloaded
	// flags come from the save. Slot 0 is saved as owned although the configuration marks it only
	// as selected.
	hub.unlocksList[0][1] = false;
	hub.unlocksList[0][2] = true;
	hub.SaveProgress();
	EXPECT_EQ(FileJson()["SavedData"],
		"{\"currentSkin\":0,\"unlocks\":0,\"planetUnlocks\":1,\"highScore\":321.5,\"totalScore\":1500.0,\"currentCoins\":75,"
		"\"totalKills\":9,\"progression\":4.25,\"startSpeed\":30.0,\"acceleration\":0.05,\"projectileDelta\":2,"
		"\"playerPreferedFlag\":\"Flag_fr\",\"unlocksList\":[[true,false,true]],\"haveFreeGift\":true,\"haveFirstSkin\":false,"
		"\"selectedList\":[[true,false,false]],\"losingStreak\":3}");
	Start();
	DataController &again = Hub();
	EXPECT_EQ(again.TotalScore(), 1500);
	EXPECT_EQ(again.planetUnlocks, 1);
	EXPECT_EQ(again.highscore, 321.5f);
	EXPECT_EQ(again.CurrentCoins(), 75);
	EXPECT_EQ(again.totalKills, 9);
	EXPECT_EQ(again.Progression(), 4.25f);
	EXPECT_EQ(again.projectilesDelta, 2);
	EXPECT_EQ(again.playerPreferedFlag, "Flag_fr");
	EXPECT_TRUE(again.haveFreeGift);
	EXPECT_EQ(again.losingStreak, 3);
	EXPECT_EQ(again.unlocksList, (DataController::SkinFlags{{true, false, true}}));
}

TEST_F(Progress, PausingSavesAndResumingWritesNothing)
{
	DataController &hub = Hub();
	hub.SetCurrentCoins(40);
	world->SetPaused(true);
	const std::string afterPause = ReadText(File());
	EXPECT_NE(Json::parse(afterPause)["SavedData"].get<std::string>().find("\"currentCoins\":40"), std::string::npos);
	// This change stays in memory: the file must be identical after resuming, and the 50 coins
	// reach it only on quitting.
	hub.SetCurrentCoins(50);
	world->SetPaused(false);
	EXPECT_EQ(ReadText(File()), afterPause);
	world->Quit();
	EXPECT_NE(FileJson()["SavedData"].get<std::string>().find("\"currentCoins\":50"), std::string::npos);
}

TEST_F(Progress, AnUnreadableRecordIsKeptAsideAndANewOneStarted)
{
	// The closing brace is missing, so this is not valid JSON at all; the second record below is
	// valid but has text in a number field.
	const std::string broken = R"({"totalScore":"lots","currentCoins":900)";
	DataController &hub = LoadWith(broken);
	EXPECT_EQ(hub.CurrentCoins(), 0);
	EXPECT_EQ(world->GetLog().Count("saved progress could not be read", Engine::Log::Level::Error), 1);
	const auto aside = Dir() / "SavedData.unreadable-20261223-091502.txt";
	ASSERT_TRUE(std::filesystem::exists(aside));
	EXPECT_EQ(ReadText(aside), broken);
	EXPECT_EQ(SaveManager::KeptAside().value_or(""), aside.string());
	// Saving the new record must not touch the copy set aside, which holds the player's only old
	// data.
	hub.SaveProgress();
	EXPECT_EQ(ReadText(aside), broken);

	// A record of the wrong shape is unreadable too.
	world.reset();
	// The first copy stays in the folder, so the next one, with the same time stamp, must take the
	// suffix -2 instead of overwriting it.
	std::filesystem::remove(File());
	Start();
	DataController &other = LoadWith(R"({"currentCoins":"many"})");
	EXPECT_EQ(other.CurrentCoins(), 0);
	EXPECT_EQ(ReadText(Dir() / "SavedData.unreadable-20261223-091502-2.txt"), R"({"currentCoins":"many"})");
}

TEST_F(Progress, ARecordStoredAsJsonInsteadOfTextIsKeptAside)
{
	struct Case {
		Json stored;
		const char *kind;
	};
	int n = 0;
	for (const Case &c : {Case{Json{{"currentCoins", 900}}, "object"}, Case{Json::array({1, 2}), "array"}}) {
		// Stores the value itself as an object or array, where a normal save holds the record as a
		// string of JSON text.
		SaveManager::AddJson("SavedData", c.stored);
		Start();
		DataController &hub = Hub();
		EXPECT_EQ(hub.CurrentCoins(), 0);
		EXPECT_EQ(world->GetLog().Count(std::string("stored as a JSON ") + c.kind, Engine::Log::Level::Error), 1);
		// The folder is not emptied between turns: the first copy has no suffix, and on the second
		// n goes from 1 to 2, giving -2.
		const std::string suffix = n++ == 0 ? "" : "-" + std::to_string(n);
		const auto aside = Dir() / ("SavedData.unreadable-20261223-091502" + suffix + ".txt");
		ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
		EXPECT_EQ(Json::parse(ReadText(aside)), c.stored);
		hub.SaveProgress();
		EXPECT_TRUE(FileJson()["SavedData"].is_string());
	}
}

TEST_F(Progress, ARecordNestedTooDeepOrCutByANulIsKeptAside)
{
	// A parser that recurses once per bracket could exhaust the stack on this, so the depth has to
	// be refused as an ordinary read error.
	const std::string deep = "{\"unlocksList\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
	// The explicit length keeps the NUL in the string. Without it the text would end there and be
	// a valid record with 5 coins.
	for (const std::string &text : {deep, std::string("{\"currentCoins\":5}\0{\"currentCoins\":7}", 35)}) {
		// Emptying the folder frees the plain file name, so each turn finds its copy without a
		// number suffix.
		std::filesystem::remove_all(Dir());
		Start();
		DataController &hub = LoadWith(text);
		EXPECT_EQ(hub.CurrentCoins(), 0);
		EXPECT_EQ(world->GetLog().Count("saved progress could not be read", Engine::Log::Level::Error), 1);
		EXPECT_EQ(ReadText(Dir() / "SavedData.unreadable-20261223-091502.txt"), text);
	}
}

// Three characters: saved indexes from 0 to 2 are in range.
class SavedIndexes : public Progress {
protected:
	void SetUp() override
	{
		// The milestone thresholds become 0, 100 and 200, which the last check in the test relies
		// on.
		WriteRecords({4, 4, 4});
		Start();
	}
};

TEST_F(SavedIndexes, OutsideTheContentAreBroughtIntoRangeWithAWarningNamingTheField)
{
	struct Case {
		const char *field;
		int saved;
		int loaded;
	};
	const int most = std::numeric_limits<int>::max();
	const int least = std::numeric_limits<int>::min();
	// Indexes are limited to 0 to 2 and the projectile delta to the same bound on either side of
	// zero. The last three cases are already in range and must load unchanged.
	for (const Case c : {Case{"unlocks", -2, 0}, Case{"unlocks", most, 2}, Case{"currentSkin", -1, 0}, Case{"currentSkin", most, 2},
			 Case{"planetUnlocks", -3, 0}, Case{"planetUnlocks", 9, 2}, Case{"projectileDelta", most, DataController::MaxProjectilesDelta},
			 Case{"projectileDelta", least, -DataController::MaxProjectilesDelta}, Case{"unlocks", 2, 2}, Case{"projectileDelta", -2, -2},
			 Case{"projectileDelta", 60, 60}}) {
		std::filesystem::remove_all(Dir());
		Start();
		// The record holds just the field under test, and the migration key is stored so that
		// doubling plays no part.
		DataController &hub = LoadWith(Json{{c.field, c.saved}}.dump(), true);
		const std::string field = c.field;
		const int loaded = field == "unlocks" ? hub.charactersUnlocked
			: field == "currentSkin"          ? hub.currentCharacter
			: field == "planetUnlocks"        ? hub.planetUnlocks
											  : hub.projectilesDelta;
		EXPECT_EQ(loaded, c.loaded) << field << " " << c.saved;
		// One warning when the value was changed, none when it was kept. The space after the field
		// name ends the match at the whole name.
		EXPECT_EQ(world->GetLog().Count("Saved " + field + " ", Engine::Log::Level::Warning), c.saved == c.loaded ? 0 : 1) << field << " " << c.saved;
		// The milestones read within the character list.
		ASSERT_TRUE(hub.currentMilestone);
		// A saved unlocks of 2147483647 loads as 2, so the milestone is the last one, with
		// threshold 200.
		EXPECT_EQ(hub.currentMilestone->scoreThreshold, 100.0f * static_cast<float>(hub.charactersUnlocked));
	}
}

}  // namespace
