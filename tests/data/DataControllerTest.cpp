/*
 * Runs the player's saved state through a world and its save file: tests write content records,
 * start a world, change or store something and, where it must last, start again on the same
 * folder. SaveManager holds plain members, among them the SavedData text with the progress record;
 * SaveManagerSafe keeps a value and a tag member per key, so an edit is noticed. The hub holds
 * skins twice, in saved lists and in a working record, and its update calls copy one onto the
 * other, so their order matters.
 */
#include "data/Records.h"
#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"
#include "tests/data/HubFixture.h"

#include <gtest/gtest.h>

#include <limits>

using Game::DataController;
using Game::SkinConfig;
using Flags = DataController::SkinFlags;
using Game::SaveManager;
using Game::SaveManagerSafe;
using GameTest::ReadText;
using Json = nlohmann::ordered_json;

namespace {

class DataControllerTest : public GameTest::HubFixture {
protected:
	void SetUp() override
	{
		// One number per character, its count of looks: five characters of four looks, which makes
		// three skin slots each.
		WriteRecords({4, 4, 4, 4, 4});
		Start();
	}
};

// One call in a sequence: the value set, then the total and the unlocked planets expected after
// it.
struct ScoreStep {
	float set;
	float total;
	int planets;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScoreStep; without it a failure would print the raw bytes.
void PrintTo(const ScoreStep &s, std::ostream *os)
{
	*os << s.set;
}

class DataControllerTotalScore : public ::testing::TestWithParam<std::vector<ScoreStep>> {};

TEST_P(DataControllerTotalScore, NeverLowersAndUnlocksPlanetsAboveExclusiveBounds)
{
	// Declared before the world, so that it is destroyed after it and the world has its folder to
	// the end.
	GameTest::TempFolder folder;
	// Instance() takes no world, so one has to be there first and is held here for as long as the
	// hub is used.
	auto world = GameTest::MakeWorld(folder.path);
	DataController &hub = DataController::Instance();
	for (const ScoreStep &step : GetParam()) {
		hub.SetTotalScore(step.set);
		EXPECT_EQ(hub.TotalScore(), step.total) << "after " << step.set;
		EXPECT_EQ(hub.planetUnlocks, step.planets) << "after " << step.set;
	}
}

INSTANTIATE_TEST_SUITE_P(Sequences, DataControllerTotalScore,
	::testing::Values(std::vector<ScoreStep>{{999, 999, 0}, {1500, 1500, 1}, {2500, 2500, 2}, {100, 2500, 2}},
		std::vector<ScoreStep>{{2000, 2000, 0}, {2000.5f, 2000.5f, 2}}, std::vector<ScoreStep>{{1000, 1000, 0}, {1000.5f, 1000.5f, 1}},
		// An equal value is stored again and re-derives the band.
		std::vector<ScoreStep>{{1999.5f, 1999.5f, 1}, {1999.5f, 1999.5f, 1}}));

TEST_F(DataControllerTest, ProgressionOnlyRises)
{
	DataController &hub = Hub();
	hub.SetProgression(3);
	hub.SetProgression(2.75f);
	EXPECT_EQ(hub.Progression(), 3);
	hub.SetProgression(3.5f);
	EXPECT_EQ(hub.Progression(), 3.5f);
}

TEST_F(DataControllerTest, MilestonesFollowTheUnlockedCharacters)
{
	DataController &hub = Hub();
	ASSERT_TRUE(hub.currentMilestone && hub.nextMilestone);
	EXPECT_EQ(hub.currentMilestone->scoreThreshold, 0);
	EXPECT_EQ(hub.nextMilestone->scoreThreshold, 100);
	// charactersUnlocked is an index from 0, so 3 makes entry 3 the current milestone and entry 4
	// the next. Writing the field moves neither pointer; UpdateMilestones() does.
	hub.charactersUnlocked = 3;
	hub.UpdateMilestones();
	EXPECT_EQ(hub.currentMilestone->characterTemplate, hub.milestones->characters[3].characterTemplate);
	EXPECT_EQ(hub.nextMilestone->characterTemplate, hub.milestones->characters[4].characterTemplate);
	// Entry 4 is the last of five, so there is no later milestone and both pointers rest on it, at
	// 400.
	hub.charactersUnlocked = 4;
	hub.UpdateMilestones();
	EXPECT_EQ(hub.currentMilestone->scoreThreshold, 400);
	EXPECT_EQ(hub.nextMilestone->scoreThreshold, 400);
}

TEST_F(DataControllerTest, AFirstStartFillsTheSkinListsFromTheConfiguration)
{
	DataController &hub = Hub();
	// Four looks: three skin slots; the configuration owns slot 1 of character 0 and wears every slot 0.
	ASSERT_EQ(hub.unlocksList.size(), 5u);
	// Slot 0 is owned although the configuration gives only slot 1: character 0 is unlocked from
	// the start, and an unlocked character owns its slot 0. Characters 1 to 4 are locked and own
	// nothing yet.
	EXPECT_EQ(hub.unlocksList[0], (std::vector<bool>{true, true, false}));
	EXPECT_EQ(hub.unlocksList[1], (std::vector<bool>{false, false, false}));
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{true, false, false}));
	EXPECT_EQ(hub.selectedList.size(), 5u);
	EXPECT_TRUE(hub.Skins().charID[0].skinID[0].unlocked);
	EXPECT_EQ(hub.SkinSlotCount(2), 3);
	EXPECT_EQ(world->GetLog().Count("", Engine::Log::Level::Warning), 0);
}

TEST_F(DataControllerTest, TheWorkingSkinRecordIsAPrivateCopy)
{
	DataController &hub = Hub();
	hub.Skins().charID[1].skinID[2].unlocked = true;
	// Loads the shared record, which the change to the hub's copy must not have reached.
	const auto shipped = Game::Records::Load<SkinConfig>("SkinConfig");
	EXPECT_FALSE(shipped->charID[1].skinID[2].unlocked);
	// Builds the working record again, so a change made there alone is lost; an unlock that should
	// last goes into unlocksList.
	hub.LoadSkins();
	EXPECT_FALSE(hub.Skins().charID[1].skinID[2].unlocked);
}

TEST_F(DataControllerTest, AWornSkinSurvivesOnlyThroughUpdateSkinSelection)
{
	DataController &hub = Hub();
	// Changes the working record and not the lists. The other slots are cleared first, so that
	// just one is worn.
	const auto wear = [&](int j) {
		for (auto &slot : hub.Skins().charID[0].skinID)
			slot.selected = false;
		hub.Skins().charID[0].skinID[static_cast<std::size_t>(j)].selected = true;
	};
	wear(1);
	// Copies the lists onto the working record; they still have slot 0 worn, so the new choice is
	// undone.
	hub.UpdateSkinCollection();
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{true, false, false}));
	EXPECT_TRUE(hub.Skins().charID[0].skinID[0].selected);
	wear(1);
	// Takes the worn slot from the working record into the lists. It has to run before
	// UpdateSkinCollection(), which would otherwise overwrite the choice as above.
	hub.UpdateSkinSelection();
	hub.UpdateSkinCollection();
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{false, true, false}));
	EXPECT_TRUE(hub.Skins().charID[0].skinID[1].selected);
}

TEST_F(DataControllerTest, UnlockDefaultSkinsOwnsSlotZeroOfUnlockedCharactersOnly)
{
	DataController &hub = Hub();
	// An emptied list shows that slot 0 is added where it is missing. The list then has one entry,
	// until UpdateSkinCollection() fills it up to the three slots.
	hub.unlocksList[2].clear();
	// As an index this unlocks characters 0, 1 and 2, so character 3 is the first to stay without
	// its slot 0.
	hub.charactersUnlocked = 2;
	hub.UnlockDefaultSkins();
	EXPECT_TRUE(hub.unlocksList[1][0]);
	EXPECT_EQ(hub.unlocksList[2], (std::vector<bool>{true}));
	EXPECT_FALSE(hub.unlocksList[3][0]);
	// Only the lists change; the working record follows at the next UpdateSkinCollection().
	EXPECT_FALSE(hub.Skins().charID[1].skinID[0].unlocked);
	hub.UpdateSkinCollection();
	EXPECT_TRUE(hub.Skins().charID[1].skinID[0].unlocked);
	EXPECT_EQ(hub.unlocksList[2], (std::vector<bool>{true, false, false}));
}

// Has no set-up of its own: the tests differ in their records and write them before they call
// Start().
class DataControllerOlderSaves : public GameTest::HubFixture {};

TEST_F(DataControllerOlderSaves, ListsFromAnOlderConfigurationAreExtendedWithUnownedSlots)
{
	WriteRecords({3, 2});
	Start();
	// A record with four entries for character 0, who has two slots, and none for character 1, who
	// is unlocked.
	Game::SaveManager::Add("SavedData", std::string(R"({"unlocks":1,"unlocksList":[[true,false,true,true]],"selectedList":[[false,true,false,true]]})"));
	world.reset();
	// The game now has a third character and more looks for the second.
	WriteRecords({3, 4, 4});
	Start();
	DataController &hub = Hub();
	// Entries beyond the current slots are kept untouched; new characters and slots start unowned and unworn,
	// except slot 0 of an unlocked character.
	EXPECT_EQ(hub.unlocksList, (Flags{{true, false, true, true}, {true, false, false}, {false, false, false}}));
	EXPECT_EQ(hub.selectedList, (Flags{{false, true, false, true}, {false, false, false}, {false, false, false}}));
	EXPECT_TRUE(hub.Skins().charID[0].skinID[1].selected);
}

TEST_F(DataControllerOlderSaves, ASkinConfigurationShorterThanTheCharacterListGrowsTheWorkingCopy)
{
	// The second list gives the slots in the skin configuration: three for character 0 and no
	// entry at all for character 1.
	WriteRecords({4, 4}, {3});
	Start();
	DataController &hub = Hub();
	EXPECT_EQ(hub.unlocksList, (Flags{{true, true, false}, {false, false, false}}));
	ASSERT_EQ(hub.Skins().charID.size(), 2u);
	// The three slots follow from the character's four looks, as there is no entry to take them
	// from.
	EXPECT_EQ(hub.Skins().charID[1].skinID.size(), 3u);
	EXPECT_GT(world->GetLog().Count("SkinConfig has no entry", Engine::Log::Level::Warning), 0);
}

TEST_F(DataControllerOlderSaves, ConstantsComeFromTheSharedRecord)
{
	WriteRecords({4});
	Start();
	DataController &hub = Hub();
	EXPECT_EQ(hub.Constants().allPlayersThreshold, 2400);
	EXPECT_EQ(hub.Constants().allGameModesThreshold, 3000);
	// Compares addresses: the hub uses the shared record itself here, where for skins it works on
	// a copy.
	EXPECT_EQ(&hub.Constants(), Game::Records::Load<Game::ProgressConfig>("progress_cfg").get());
}

}  // namespace

namespace {

TEST(DataController, MissingRecordsAreLoggedOnceAndTheHubStillSaves)
{
	GameTest::TempFolder folder;
	auto world = GameTest::MakeWorld(folder.path / "data", folder.path / "assets");
	DataController &hub = DataController::Instance();
	world->Step(1.0f / 60);
	// Saving twice after a step gives the hub several occasions to miss the record, and the error
	// is still logged once.
	hub.SaveProgress();
	hub.SaveProgress();
	EXPECT_EQ(world->GetLog().Count("assets/records/milestones.json: missing content record", Engine::Log::Level::Error), 1);
	EXPECT_FALSE(hub.currentMilestone);
	EXPECT_TRUE(hub.unlocksList.empty());
	// The built-in value, told apart from the 2400 that the fixture's record holds.
	EXPECT_EQ(hub.Constants().allPlayersThreshold, 2500);
	EXPECT_TRUE(Game::SaveManager::HasKey("SavedData"));
}

}  // namespace

namespace {

class DataControllerSaves : public GameTest::HubFixture {
protected:
	void SetUp() override
	{
		WriteRecords({4});
		Start();
	}
	// Stores a saved record (and optionally the migration key) and starts a new run that loads it.
	DataController &LoadWith(const std::string &savedData, bool migrated = false)
	{
		// Stored through the run already started by the set-up; the hub reads it in the next run,
		// so Start() has to follow.
		SaveManager::Add("SavedData", savedData);
		if (migrated)
			SaveManagerSafe::Add("modified_progress", true);
		Start();
		return Hub();
	}
	Json FileJson() { return Json::parse(ReadText(File())); }
};

TEST_F(DataControllerSaves, AFirstRunLoadsANewPlayerAndLeavesTheReadKeysInTheFile)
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
	// An ordered_json keeps the members in file order, which is compared below; the default json
	// type would sort them by name.
	for (const auto &[name, value] : file.items())
		members.push_back(name);
	// A write puts the value member first; a first tagged read makes the tag member first.
	const std::vector<std::string> expected{"SavedData", SaveManagerSafe::ValueMember("modified_progress"), SaveManagerSafe::TagMember("modified_progress"),
		SaveManagerSafe::TagMember("enable_start_shield"), SaveManagerSafe::ValueMember("enable_start_shield"), SaveManagerSafe::TagMember("enable_own_dmg"),
		SaveManagerSafe::ValueMember("enable_own_dmg"), SaveManagerSafe::TagMember("player_name"), SaveManagerSafe::ValueMember("player_name")};
	// Compares the whole member list, so another tagged key that leaves members at load has to be
	// added above, in its place.
	EXPECT_EQ(members, expected);
	EXPECT_EQ(file["SavedData"], "");
	// A first run marks the migration as done, so a new player's total is not doubled once it has
	// grown large.
	EXPECT_EQ(file[SaveManagerSafe::ValueMember("modified_progress")], true);
	EXPECT_EQ(file[SaveManagerSafe::ValueMember("player_name")], "");
	EXPECT_EQ(file[SaveManagerSafe::TagMember("player_name")], "0");
}

// A saved total and whether the migration key is stored with it, then the total and the planets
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

// DataControllerSaves is already a GoogleTest fixture, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class DataControllerMigration : public DataControllerSaves, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(DataControllerMigration, DoublesLargeOldTotalsOnce)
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
	// A total of 6002 is itself large enough to be doubled, so without the stored key this load
	// would give 12004.
	EXPECT_EQ(Hub().TotalScore(), c.total);
}

// An unmigrated total of 2500 or more is rounded up, then doubled: 3000.2 becomes 3001, then 6002.
// The limit is tested before the rounding, so 2499.5 becomes 2500 and is not doubled. With the key
// 3000.2 just rounds up to 3001, and a negative total loads as 0.
INSTANTIATE_TEST_SUITE_P(Table, DataControllerMigration,
	::testing::Values(MigrationCase{3000.2f, false, 6002, 2}, MigrationCase{2499.5f, false, 2500, 2}, MigrationCase{2500, false, 5000, 2},
		MigrationCase{3000.2f, true, 3001, 2}, MigrationCase{1200.1f, false, 1201, 1}, MigrationCase{-3, false, 0, 0}));

TEST_F(DataControllerSaves, EveryLoadResetsTheSpeedsAndTheDeveloperSwitches)
{
	// The first three are stored as the opposite of what a load leaves behind. The start shield is
	// the exception: it stays as it was stored.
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

TEST_F(DataControllerSaves, HandEditedSwitchesAndNameReadAsTheirFallbacks)
{
	// This first round stores matching pairs and shows that they are read, so the fallbacks
	// further down come from the edits.
	SaveManagerSafe::Add("music", true);
	SaveManagerSafe::Add("sound", true);
	SaveManagerSafe::Add("player_name", std::string("Ann"));
	Start();
	EXPECT_TRUE(Hub().musicEnabled);
	EXPECT_TRUE(Hub().soundEnabled);
	EXPECT_EQ(Hub().playerName, "Ann");
	// The value member of "music" edited from true to "on"; the tag of the name changed.
	SaveManager::Add(SaveManagerSafe::ValueMember("music"), "on");
	// SaveManager writes this one member and leaves its partner alone, so tag and value no longer
	// belong together, as SaveManagerSafe::Add() would have kept them.
	SaveManager::Add(SaveManagerSafe::TagMember("player_name"), 1);
	Start();
	// An edited switch reads as false, whereas one not stored at all reads as true on a first run.
	// The pairs are checked one by one, so sound is still on.
	EXPECT_FALSE(Hub().musicEnabled);
	EXPECT_TRUE(Hub().soundEnabled);
	EXPECT_EQ(Hub().playerName, "DefaultName");
}

TEST_F(DataControllerSaves, ARecordWithUnknownOrMissingMembersLoads)
{
	// The unknown member is passed over, and the flag, which the record lacks, keeps its default.
	DataController &hub = LoadWith(R"({"currentCoins":250,"futureFeature":{"a":1},"unlocks":0})");
	EXPECT_EQ(hub.CurrentCoins(), 250);
	EXPECT_EQ(hub.playerPreferedFlag, "Default_flag");
	EXPECT_EQ(world->GetLog().Count("", Engine::Log::Level::Error), 0);
}

TEST_F(DataControllerSaves, SavingWritesTheMappedRecordAndLoadingReadsItBack)
{
	DataController &hub = Hub();
	hub.currentCharacter = 0;
	hub.SetTotalScore(1500);
	hub.highscore = 321.5f;
	hub.SetCurrentCoins(75);
	hub.totalKills = 9;
	hub.SetProgression(4.25f);
	hub.startSpeed = 30;
	hub.projectilesDelta = 2;
	hub.playerPreferedFlag = "Flag_fr";
	hub.haveFreeGift = true;
	hub.losingStreak = 3;
	// Swaps the owned slots 1 and 2, so that the list differs from the configuration and the
	// reload shows which of them wins.
	hub.unlocksList[0][1] = false;
	hub.unlocksList[0][2] = true;
	hub.SaveProgress();
	// SavedData is text that holds JSON, so the order of the members and the form of the numbers
	// count too. The speed is written as 30 although the next load sets it back to 17.5.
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

TEST_F(DataControllerSaves, PausingSavesAndResumingWritesNothing)
{
	DataController &hub = Hub();
	hub.SetCurrentCoins(40);
	// Pausing writes the save by itself, with no call to SaveProgress().
	world->SetPaused(true);
	const std::string afterPause = ReadText(File());
	EXPECT_NE(Json::parse(afterPause)["SavedData"].get<std::string>().find("\"currentCoins\":40"), std::string::npos);
	// Changed while paused, so a write on resuming would show in the file; the 50 gets there when
	// the world quits.
	hub.SetCurrentCoins(50);
	world->SetPaused(false);
	EXPECT_EQ(ReadText(File()), afterPause);
	world->Quit();
	EXPECT_NE(FileJson()["SavedData"].get<std::string>().find("\"currentCoins\":50"), std::string::npos);
}

TEST_F(DataControllerSaves, AnUnreadableRecordIsKeptAsideAndANewOneStarted)
{
	// The closing brace is missing, so the text does not parse and even its readable coins are not
	// taken over.
	const std::string broken = R"({"totalScore":"lots","currentCoins":900)";
	DataController &hub = LoadWith(broken);
	EXPECT_EQ(hub.CurrentCoins(), 0);
	EXPECT_EQ(world->GetLog().Count("saved progress could not be read", Engine::Log::Level::Error), 1);
	// The stamp in the name is the same in each run of the test, so the path can be written out
	// here.
	const auto aside = Dir() / "SavedData.unreadable-20261223-091502.txt";
	ASSERT_TRUE(std::filesystem::exists(aside));
	EXPECT_EQ(ReadText(aside), broken);
	EXPECT_EQ(SaveManager::KeptAside().value_or(""), aside.string());
	hub.SaveProgress();
	EXPECT_EQ(ReadText(aside), broken);

	// A record of the wrong shape is unreadable too.
	world.reset();
	// Removes the save but not the record kept aside, so the next one finds its name taken and
	// gets the suffix -2.
	std::filesystem::remove(File());
	Start();
	DataController &other = LoadWith(R"({"currentCoins":"many"})");
	EXPECT_EQ(other.CurrentCoins(), 0);
	EXPECT_EQ(ReadText(Dir() / "SavedData.unreadable-20261223-091502-2.txt"), R"({"currentCoins":"many"})");
}

TEST_F(DataControllerSaves, ARecordStoredAsJsonInsteadOfTextIsKeptAside)
{
	struct Case {
		Json stored;
		const char *kind;
	};
	int n = 0;
	for (const Case &c : {Case{Json{{"currentCoins", 900}}, "object"}, Case{Json::array({1, 2}), "array"}}) {
		// Stores the record as a JSON value, where the hub expects a string that contains JSON.
		SaveManager::AddJson("SavedData", c.stored);
		Start();
		DataController &hub = Hub();
		EXPECT_EQ(hub.CurrentCoins(), 0);
		EXPECT_EQ(world->GetLog().Count(std::string("stored as a JSON ") + c.kind, Engine::Log::Level::Error), 1);
		// The first case finds n at 0 and has no suffix. The second finds 1, and n is 2 by the
		// time the text is built, which gives "-2".
		const std::string suffix = n++ == 0 ? "" : "-" + std::to_string(n);
		const auto aside = Dir() / ("SavedData.unreadable-20261223-091502" + suffix + ".txt");
		ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
		EXPECT_EQ(Json::parse(ReadText(aside)), c.stored);
		hub.SaveProgress();
		// The next save puts the member back into its usual form, as text.
		EXPECT_TRUE(FileJson()["SavedData"].is_string());
	}
}

TEST_F(DataControllerSaves, ARecordNestedTooDeepOrCutByANulIsKeptAside)
{
	// Well-formed but nested 50000 deep, enough to exhaust the stack of a reader that recurses
	// into each level.
	const std::string deep = "{\"unlocksList\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
	// The explicit length carries the second text past its NUL; built from the pointer alone it
	// would end there and read as a good record with 5 coins.
	for (const std::string &text : {deep, std::string("{\"currentCoins\":5}\0{\"currentCoins\":7}", 35)}) {
		// An empty folder for each round, so that the kept file's name has no number added.
		std::filesystem::remove_all(Dir());
		Start();
		DataController &hub = LoadWith(text);
		EXPECT_EQ(hub.CurrentCoins(), 0);
		EXPECT_EQ(world->GetLog().Count("saved progress could not be read", Engine::Log::Level::Error), 1);
		EXPECT_EQ(ReadText(Dir() / "SavedData.unreadable-20261223-091502.txt"), text);
	}
}

// Three characters: saved indexes from 0 to 2 are in range.
class DataControllerSavedIndexes : public DataControllerSaves {
protected:
	void SetUp() override
	{
		WriteRecords({4, 4, 4});
		Start();
	}
};

TEST_F(DataControllerSavedIndexes, OutsideTheContentAreBroughtIntoRangeWithAWarningNamingTheField)
{
	struct Case {
		const char *field;
		int saved;
		int loaded;
	};
	const int most = std::numeric_limits<int>::max();
	const int least = std::numeric_limits<int>::min();
	// Values beyond either end load as the nearest allowed one: 9 planets become 2, and -1 becomes
	// 0. The last three cases are in range and must load unchanged, without a warning.
	for (const Case c : {Case{"unlocks", -2, 0}, Case{"unlocks", most, 2}, Case{"currentSkin", -1, 0}, Case{"currentSkin", most, 2}, Case{"planetUnlocks", -3, 0},
			 Case{"planetUnlocks", 9, 2}, Case{"projectileDelta", most, DataController::MaxProjectilesDelta},
			 Case{"projectileDelta", least, -DataController::MaxProjectilesDelta}, Case{"unlocks", 2, 2}, Case{"projectileDelta", -2, -2},
			 Case{"projectileDelta", 60, 60}}) {
		std::filesystem::remove_all(Dir());
		Start();
		DataController &hub = LoadWith(Json{{c.field, c.saved}}.dump(), true);
		const std::string field = c.field;
		const int loaded = field == "unlocks" ? hub.charactersUnlocked
			: field == "currentSkin"          ? hub.currentCharacter
			: field == "planetUnlocks"        ? hub.planetUnlocks
											  : hub.projectilesDelta;
		EXPECT_EQ(loaded, c.loaded) << field << " " << c.saved;
		EXPECT_EQ(world->GetLog().Count("Saved " + field + " ", Engine::Log::Level::Warning), c.saved == c.loaded ? 0 : 1) << field << " " << c.saved;
		// The milestones read within the character list.
		ASSERT_TRUE(hub.currentMilestone);
		// Thresholds rise by 100 a character, so an unlocks value brought down to 2 gives 200. The
		// index has to be in range before the milestones are looked up with it.
		EXPECT_EQ(hub.currentMilestone->scoreThreshold, 100.0f * static_cast<float>(hub.charactersUnlocked));
	}
}

}  // namespace
