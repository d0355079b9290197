#include "game/GameContent.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/match/JumpModel.h"
#include "tests/content/ContentRecords.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

// A record the content reads but the match's templates cannot be made from: named with its file.
namespace {

class GameContentTest : public ContentTest::ContentRecords {};

TEST_F(GameContentTest, AHazardOfAnUnknownTypeIsNamedWithItsFile)
{
	CopyContent();
	Edit("Content/Hazards.json", [](Json &j) { j["projectiles"][0]["type"] = "Anvil"; });
	auto world = World();
	const std::string error = ErrorOf(*world, &Game::GameContent::Register);
	EXPECT_EQ(error.rfind("assets/Content/Hazards.json: projectiles[0].type: unknown name \"Anvil\" (Egg, Shit", 0), 0u) << error;
}

}  // namespace

// The characters' sprite colour files are where their colours are kept: a runner's body part whose
// colour is the "body" role follows them (the shipped parts, which have art, are tinted white).
namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;

struct GameContentColours : ::testing::Test {
	TempFolder assets{"assets"};
	TempFolder data;
	GameContentColours() { TestSupport::CopyAssets(assets.path, {"records"}); }
	void Write(const char *character, const char *text)
	{
		std::ofstream(assets.path / "Sprites" / "Characters" / (std::string(character) + ".json"), std::ios::trunc) << text;
	}
};

TEST_F(GameContentColours, ARunnersBodyWearsItsCharactersFileColour)
{
	Write("Chicken", R"({"color": "#123456"})");
	const auto record = assets.path / "Content" / "Characters.json";
	auto characters = nlohmann::ordered_json::parse(std::ifstream(record));
	characters["body"][0]["colour"] = {{"role", "body"}};
	std::ofstream(record, std::ios::trunc) << characters.dump(1);
	auto world = GameWorld::Make(data.path, 1, assets.path);
	auto bodyOf = [&](const char *templateName) {
		Engine::Object &runner = world->Instantiate(*world->GetResources().FindTemplate(templateName));
		return runner.GetComponentInChildren<Engine::SpriteRenderer>(true)->color;
	};
	EXPECT_EQ(bodyOf("Chicken"), (Engine::Color{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}));
	EXPECT_EQ(bodyOf("Chicken_UI"), bodyOf("Chicken"));
}

TEST_F(GameContentColours, AMissingOrBadColourFileStopsTheContentWithTheFileNamed)
{
	for (const char *text : std::initializer_list<const char *>{R"({"color": "blue"})", "{}", nullptr}) {
		SCOPED_TRACE(text ? text : "no file");
		if (text)
			Write("Pigeon", text);
		else
			std::filesystem::remove(assets.path / "Sprites" / "Characters" / "Pigeon.json");
		try {
			GameWorld::Make(data.path, 1, assets.path);
			ADD_FAILURE() << "the content loaded";
		} catch (const Engine::ContentError &error) {
			EXPECT_NE(std::string(error.what()).find("Sprites/Characters/Pigeon.json"), std::string::npos) << error.what();
		}
	}
}

}  // namespace

// The match camera's working view on a phone screen, with room to spare: the runner of every slot
// standing, the player's at the top of its jump, and the planet across most of the width; the
// winner's crown comes to rest on the drawn head.
namespace {

using GameTest::GameWorld;
using GameContentScene = GameWorld;

TEST_F(GameContentScene, MatchViewHoldsTheRunnersAndThePlayersJumpWithTheLargestPlanet)
{
	std::set<std::size_t> matchSizes;
	for (const auto &[width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}})
		for (const float totalScore : {0.0f, 2600.0f}) {
			SCOPED_TRACE(testing::Message() << width << "x" << height << " total " << totalScore);
			world.GetScreen().SetSize(width, height);
			Data().SetTotalScore(totalScore);
			LoadGame();
			Run(1.1);  // the camera's zoom has ended
			const Engine::Camera &camera = *Engine::Camera::Main(world);
			const float scale = Game::GameContent::RunnerLookScale;
			const float standing = Game::GameContent::RunnerLookHeight * scale;
			const float side = Game::GameContent::RunnerLookHalfWidth * scale;
			const float margin = 0.02f * static_cast<float>(width);
			const Game::ControllerPvE *match = Game::ControllerPvE::Instance();
			ASSERT_NE(match, nullptr);
			matchSizes.insert(match->enemyPositions.size());
			for (std::size_t i = 0; i < match->enemyPositions.size(); ++i) {
				const Engine::Transform &slot = *match->enemyPositions[i];
				// The corners of the box a runner fills, in its slot's frame: the player's (slot 0) at the
				// top of its jump.
				const float top = i == 0 ? standing + Game::JumpModel::Top : standing;
				for (const Engine::Vec3 corner : {Engine::Vec3{-side, 0, 0}, Engine::Vec3{side, 0, 0}, Engine::Vec3{-side, top, 0}, Engine::Vec3{side, top, 0}}) {
					const Engine::Vec3 p = camera.WorldToScreenPoint(slot.TransformPoint(corner));
					EXPECT_GE(p.x, margin) << i;
					EXPECT_LE(p.x, static_cast<float>(width) - margin) << i;
					EXPECT_GE(p.y, margin) << i;
					EXPECT_LE(p.y, static_cast<float>(height) - margin) << i;
				}
			}
			// The planet spans most of the screen's width (before, with every runner's jump in view, 43%).
			const Engine::Vec3 left = camera.WorldToScreenPoint({-Game::GameContent::PlanetRadius, 0, 0});
			const Engine::Vec3 right = camera.WorldToScreenPoint({Game::GameContent::PlanetRadius, 0, 0});
			EXPECT_GE((right.x - left.x) / static_cast<float>(width), 0.6f);
		}
	EXPECT_EQ(matchSizes, (std::set<std::size_t>{3, 5}));
}

TEST_F(GameContentScene, TheCrownComesToRestOnTheDrawnHead)
{
	LoadGame();
	Engine::Object &runner = world.CreateObject("Winner");
	const Engine::Template *crown = world.GetResources().FindTemplate("Crown").get();
	ASSERT_NE(crown, nullptr);
	Engine::Object &copy = world.Instantiate(*crown, &runner);
	Run(1.0);  // the drop has ended
	const auto *picture = copy.GetComponentInChildren<Engine::SpriteRenderer>();
	ASSERT_NE(picture, nullptr);
	// In the runner's unscaled frame: the crown is centred about the top of the scaled head, its band
	// over the crown of the head.
	const float head = Game::GameContent::RunnerLookHeight * Game::GameContent::RunnerLookScale;
	EXPECT_NEAR(picture->GetTransform().Position().y, head, 0.25f);
	EXPECT_NEAR(picture->GetTransform().Position().x, 0.0f, 0.01f);
}

}  // namespace
