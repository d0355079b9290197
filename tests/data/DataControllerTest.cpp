#include "data/Records.h"
#include "data/SaveManager.h"
#include "tests/data/HubFixture.h"

#include <gtest/gtest.h>

using Game::DataController;
using Game::SkinConfig;
using Flags = DataController::SkinFlags;

namespace {

class DataHub : public GameTest::HubFixture {
protected:
	void SetUp() override
	{
		WriteRecords({4, 4, 4, 4, 4});
		Start();
	}
};

struct ScoreStep {
	float set;
	float total;
	int planets;
};

void PrintTo(const ScoreStep &s, std::ostream *os)
{
	*os << s.set;
}

class TotalScoreBands : public ::testing::TestWithParam<std::vector<ScoreStep>> {};

TEST_P(TotalScoreBands, NeverLowersAndUnlocksPlanetsAboveExclusiveBounds)
{
	GameTest::TempFolder folder;
	auto world = GameTest::MakeWorld(folder.path);
	DataController &hub = DataController::Instance();
	for (const ScoreStep &step : GetParam()) {
		hub.SetTotalScore(step.set);
		EXPECT_EQ(hub.TotalScore(), step.total) << "after " << step.set;
		EXPECT_EQ(hub.planetUnlocks, step.planets) << "after " << step.set;
	}
}

INSTANTIATE_TEST_SUITE_P(Sequences, TotalScoreBands,
	::testing::Values(std::vector<ScoreStep>{{999, 999, 0}, {1500, 1500, 1}, {2500, 2500, 2}, {100, 2500, 2}},
		std::vector<ScoreStep>{{2000, 2000, 0}, {2000.5f, 2000.5f, 2}}, std::vector<ScoreStep>{{1000, 1000, 0}, {1000.5f, 1000.5f, 1}},
		// An equal value is stored again and re-derives the band.
		std::vector<ScoreStep>{{1999.5f, 1999.5f, 1}, {1999.5f, 1999.5f, 1}}));

TEST_F(DataHub, ProgressionOnlyRises)
{
	DataController &hub = Hub();
	hub.SetProgression(3);
	hub.SetProgression(2.75f);
	EXPECT_EQ(hub.Progression(), 3);
	hub.SetProgression(3.5f);
	EXPECT_EQ(hub.Progression(), 3.5f);
}

TEST_F(DataHub, MilestonesFollowTheUnlockedCharacters)
{
	DataController &hub = Hub();
	ASSERT_TRUE(hub.currentMilestone && hub.nextMilestone);
	EXPECT_EQ(hub.currentMilestone->scoreThreshold, 0);
	EXPECT_EQ(hub.nextMilestone->scoreThreshold, 100);
	hub.charactersUnlocked = 3;
	hub.UpdateMilestones();
	EXPECT_EQ(hub.currentMilestone->characterTemplate, hub.milestones->characters[3].characterTemplate);
	EXPECT_EQ(hub.nextMilestone->characterTemplate, hub.milestones->characters[4].characterTemplate);
	hub.charactersUnlocked = 4;
	hub.UpdateMilestones();
	EXPECT_EQ(hub.currentMilestone->scoreThreshold, 400);
	EXPECT_EQ(hub.nextMilestone->scoreThreshold, 400);
}

TEST_F(DataHub, AFirstStartFillsTheSkinListsFromTheConfiguration)
{
	DataController &hub = Hub();
	// Four looks: three skin slots; the configuration owns slot 1 of character 0 and wears every slot 0.
	ASSERT_EQ(hub.unlocksList.size(), 5u);
	EXPECT_EQ(hub.unlocksList[0], (std::vector<bool>{true, true, false}));
	EXPECT_EQ(hub.unlocksList[1], (std::vector<bool>{false, false, false}));
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{true, false, false}));
	EXPECT_EQ(hub.selectedList.size(), 5u);
	EXPECT_TRUE(hub.Skins().charID[0].skinID[0].unlocked);
	EXPECT_EQ(hub.SkinSlotCount(2), 3);
	EXPECT_EQ(world->GetLog().Count("", Engine::Log::Level::Warning), 0);
}

TEST_F(DataHub, TheWorkingSkinRecordIsAPrivateCopy)
{
	DataController &hub = Hub();
	hub.Skins().charID[1].skinID[2].unlocked = true;
	const auto shipped = Game::Records::Load<SkinConfig>("SkinConfig");
	EXPECT_FALSE(shipped->charID[1].skinID[2].unlocked);
	hub.LoadSkins();
	EXPECT_FALSE(hub.Skins().charID[1].skinID[2].unlocked);
}

TEST_F(DataHub, AWornSkinSurvivesOnlyThroughUpdateSkinSelection)
{
	DataController &hub = Hub();
	const auto wear = [&](int j) {
		for (auto &slot : hub.Skins().charID[0].skinID)
			slot.selected = false;
		hub.Skins().charID[0].skinID[static_cast<std::size_t>(j)].selected = true;
	};
	wear(1);
	hub.UpdateSkinCollection();
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{true, false, false}));
	EXPECT_TRUE(hub.Skins().charID[0].skinID[0].selected);
	wear(1);
	hub.UpdateSkinSelection();
	hub.UpdateSkinCollection();
	EXPECT_EQ(hub.selectedList[0], (std::vector<bool>{false, true, false}));
	EXPECT_TRUE(hub.Skins().charID[0].skinID[1].selected);
}

TEST_F(DataHub, UnlockDefaultSkinsOwnsSlotZeroOfUnlockedCharactersOnly)
{
	DataController &hub = Hub();
	hub.unlocksList[2].clear();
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

class OlderSaves : public GameTest::HubFixture {};

TEST_F(OlderSaves, ListsFromAnOlderConfigurationAreExtendedWithUnownedSlots)
{
	WriteRecords({3, 2});
	Start();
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

TEST_F(OlderSaves, ASkinConfigurationShorterThanTheCharacterListGrowsTheWorkingCopy)
{
	WriteRecords({4, 4}, {3});
	Start();
	DataController &hub = Hub();
	EXPECT_EQ(hub.unlocksList, (Flags{{true, true, false}, {false, false, false}}));
	ASSERT_EQ(hub.Skins().charID.size(), 2u);
	EXPECT_EQ(hub.Skins().charID[1].skinID.size(), 3u);
	EXPECT_GT(world->GetLog().Count("SkinConfig has no entry", Engine::Log::Level::Warning), 0);
}

TEST_F(OlderSaves, ConstantsComeFromTheSharedRecord)
{
	WriteRecords({4});
	Start();
	DataController &hub = Hub();
	EXPECT_EQ(hub.Constants().allPlayersThreshold, 2400);
	EXPECT_EQ(hub.Constants().allGameModesThreshold, 3000);
	EXPECT_EQ(&hub.Constants(), Game::Records::Load<Game::ProgressConfig>("progress_cfg").get());
}

}  // namespace

namespace {

TEST(MissingRecords, AreLoggedOnceAndTheHubStillSaves)
{
	GameTest::TempFolder folder;
	auto world = GameTest::MakeWorld(folder.path / "data", folder.path / "assets");
	DataController &hub = DataController::Instance();
	world->Step(1.0f / 60);
	hub.SaveProgress();
	hub.SaveProgress();
	EXPECT_EQ(world->GetLog().Count("assets/records/milestones.json: missing content record", Engine::Log::Level::Error), 1);
	EXPECT_FALSE(hub.currentMilestone);
	EXPECT_TRUE(hub.unlocksList.empty());
	EXPECT_EQ(hub.Constants().allPlayersThreshold, 2500);
	EXPECT_TRUE(Game::SaveManager::HasKey("SavedData"));
}

}  // namespace

namespace {

// A sprite path that leaves the assets folder is a bad field: the record does not load, and the
// problem names the file and the field; a path inside the folder finds its picture.
TEST(RecordSprites, StayInsideTheAssetsFolder)
{
	GameTest::TempFolder folder;
	const auto assets = folder.path / "assets";
	const auto outside = folder.path / "outside" / "secret.png";
	GameTest::WriteText(outside, "not for the game");
	GameTest::WriteText(assets / "Sprites" / "Chests" / "Gold.png", "chest");
	auto milestones = [&](const std::string &characterSprite) {
		const nlohmann::ordered_json character{{"characterSprite", characterSprite}, {"chestSprite", "Sprites/Chests/Gold"}};
		GameTest::WriteText(assets / "records" / "milestones.json", nlohmann::ordered_json{{"characters", {character}}}.dump());
		return GameTest::MakeWorld(folder.path / "data", assets);
	};
	{
		auto world = milestones("Sprites/Chests/Gold");
		const auto list = Game::Records::Load<Game::CharacterList>("milestones");
		ASSERT_TRUE(list);
		EXPECT_EQ(list->characters.at(0).chestSprite.file, assets / "Sprites" / "Chests" / "Gold.png");
	}
	for (const std::string &path : {std::string("../outside/secret"), std::string("Sprites/../../outside/secret"),
			 outside.parent_path().string() + "/secret", std::string("Sprites\\..\\..\\outside\\secret")}) {
		SCOPED_TRACE(path);
		auto world = milestones(path);
		EXPECT_FALSE(Game::Records::Load<Game::CharacterList>("milestones"));
		const std::string problem = Game::Records::Problem("milestones");
		EXPECT_NE(problem.find("assets/records/milestones.json: characters[0].characterSprite: sprite path"), std::string::npos) << problem;
		EXPECT_NE(problem.find("leaves the assets folder"), std::string::npos) << problem;
	}
}

}  // namespace
