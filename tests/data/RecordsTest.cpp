#include "data/Records.h"
#include "data/CharacterList.h"
#include "tests/data/HubFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// A sprite path that leaves the assets folder is a bad field: the record does not load, and the
// problem names the file and the field; a path inside the folder finds its picture.
TEST(Records, SpritePathsStayInsideTheAssetsFolder)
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
	for (const std::string &path : {std::string("../outside/secret"), std::string("Sprites/../../outside/secret"), outside.parent_path().string() + "/secret",
			 std::string("Sprites\\..\\..\\outside\\secret")}) {
		SCOPED_TRACE(path);
		auto world = milestones(path);
		EXPECT_FALSE(Game::Records::Load<Game::CharacterList>("milestones"));
		const std::string problem = Game::Records::Problem("milestones");
		EXPECT_NE(problem.find("assets/records/milestones.json: characters[0].characterSprite: sprite path"), std::string::npos) << problem;
		EXPECT_NE(problem.find("leaves the assets folder"), std::string::npos) << problem;
	}
}

}  // namespace
