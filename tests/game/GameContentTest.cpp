#include "game/GameContent.h"
#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "game/match/JumpModel.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using Game::ContentLoader;
using Json = nlohmann::ordered_json;

// A world whose assets are a copy of the game's content records, one of them changed.
class GameContentTest : public ::testing::Test {
protected:
	TestSupport::TempFolder data{"data"};
	TestSupport::TempFolder assets{"assets"};

	std::unique_ptr<Engine::World> World() { return TestSupport::CapturedWorld(data.path, assets.path); }

	void CopyContent() { TestSupport::CopyAssets(assets.path, {}); }

	void Edit(const std::string &file, const std::function<void(Json &)> &change)
	{
		const auto path = assets.path / file;
		Json json = Json::parse(std::ifstream(path));
		change(json);
		std::ofstream(path) << json.dump(1);
	}

	// The message of the content error that reading the content and making the match's templates
	// throws, or "" when they read.
	std::string ErrorOf(Engine::World &world)
	{
		try {
			Game::GameContent::Register(world);
		} catch (const Engine::ContentError &error) {
			EXPECT_EQ(world.GetLog().Count(error.what(), Engine::Log::Level::Error), 1) << "the error is also logged";
			return error.what();
		}
		return "";
	}
};

TEST_F(GameContentTest, TheGamesOwnContentReads)
{
	CopyContent();
	auto world = World();
	EXPECT_EQ(ErrorOf(*world), "");
	const ContentLoader &content = ContentLoader::Of(*world);
	EXPECT_EQ(&content, &ContentLoader::Of(*world)) << "read once per world";
	EXPECT_EQ(content.Characters().size(), 5u);
	ASSERT_TRUE(content.Clip("Common_Jump"));
	EXPECT_FLOAT_EQ(content.Clip("Common_Jump")->length, 0.3f);
	EXPECT_EQ(content.Clip("Nope"), nullptr);
}

TEST_F(GameContentTest, APlanetsSkyAndLandmarkColourAreOptional)
{
	CopyContent();
	Edit("Content/Planets.json", [](Json &j) {
		Json &bare = j["planets"][0];
		bare["ground"] = "#5cae4f";
		bare.erase("landmarkColor");
		bare.erase("background");
		j["planets"][1]["landmarkColor"] = "#102030";
	});
	auto world = World();
	ASSERT_EQ(ErrorOf(*world), "");
	const auto &planets = ContentLoader::Of(*world).Planets();
	ASSERT_GE(planets.size(), 2u);
	// Without one, the landmarks are the ground's colour with the 0x20 bit of each channel flipped.
	EXPECT_NEAR(planets[0].landmarkColor.r, 0x7c / 255.0f, 1e-4f);
	EXPECT_NEAR(planets[0].landmarkColor.g, 0x8e / 255.0f, 1e-4f);
	EXPECT_NEAR(planets[0].landmarkColor.b, 0x6f / 255.0f, 1e-4f);
	EXPECT_EQ(planets[0].background, "");
	EXPECT_NEAR(planets[1].landmarkColor.b, 0x30 / 255.0f, 1e-4f);
	EXPECT_FALSE(planets[1].background.empty());
}

TEST_F(GameContentTest, AMissingOrUnreadableRecordNamesItsFile)
{
	CopyContent();
	std::filesystem::remove(assets.path / "Content" / "Hazards.json");
	auto world = World();
	EXPECT_EQ(ErrorOf(*world), "assets/Content/Hazards.json: missing content record");

	std::ofstream(assets.path / "Content" / "Hazards.json") << "{\"projectiles\": [";
	auto again = World();
	EXPECT_EQ(ErrorOf(*again), "assets/Content/Hazards.json: not valid JSON");
}

TEST_F(GameContentTest, ABadFieldIsNamedWithItsFile)
{
	struct Case {
		const char *file;
		std::function<void(Json &)> change;
		const char *message;
	};
	const Case cases[] = {
		{"Content/Clips.json", [](Json &j) { j["clips"][0]["tracks"][0]["property"] = "Size"; },
			"assets/Content/Clips.json: clips[0].tracks[0].property: unknown name \"Size\" (PositionX"},
		{"Content/Clips.json", [](Json &j) { j["clips"][1]["tracks"][0]["keys"][1][0] = 1.5; },
			"assets/Content/Clips.json: clips[1].tracks[0].keys[1][0]: key times run from 0 to 1 in order"},
		{"Content/Clips.json", [](Json &j) { j["clips"][0].erase("length"); }, "assets/Content/Clips.json: clips[0].length: missing"},
		{"Content/Clips.json", [](Json &j) { j["clips"][2]["name"] = j["clips"][0]["name"]; }, "clips[2].name: a second clip named"},
		{"Content/Characters.json", [](Json &j) { j["characters"][1]["accent"] = "#12"; }, "assets/Content/Characters.json: characters[1].accent: expected a colour"},
		{"Content/Characters.json", [](Json &j) { j["characters"][0]["projectile"] = "Projectile_Anvil"; }, "drops \"Projectile_Anvil\""},
		// A template name is a plain name, and a missing colour file is named with the record that wants it.
		{"Content/Characters.json", [](Json &j) { j["characters"][2]["template"] = "../../Content/Audio"; },
			"assets/Content/Characters.json: characters[2].template: \"../../Content/Audio\" is not a template name"},
		{"Content/Characters.json", [](Json &j) { j["mystery"]["template"] = "/etc/passwd"; }, "assets/Content/Characters.json: mystery.template: \"/etc/passwd\""},
		{"Content/Characters.json", [](Json &j) { j["characters"][1]["template"] = "Dragon"; },
			"assets/Content/Characters.json: characters[1].template: its sprite colour file: assets/Sprites/Characters/Dragon.json: missing content record"},
		{"Content/Characters.json", [](Json &j) { j["runnerClips"].push_back("Moonwalk"); }, "runnerClips[8]: no animation clip \"Moonwalk\""},
		{"Content/Characters.json", [](Json &j) { j["body"][2]["parent"] = "Tail"; }, "body[2].parent: no earlier part named \"Tail\""},
		{"Content/Hazards.json", [](Json &j) { j["projectiles"][3]["collider"]["radius"] = -1; },
			"assets/Content/Hazards.json: projectiles[3].collider.radius: must be above 0"},
		{"Content/Hazards.json", [](Json &j) { j["projectiles"][0]["type"] = "Anvil"; }, "projectiles[0].type: unknown name \"Anvil\" (Egg, Shit"},
		{"Content/Hazards.json", [](Json &j) { j["traps"][0]["color"] = 7; }, "traps[0].color: expected a string, found number"},
		{"Content/Planets.json", [](Json &j) { j["planets"][2]["landmarks"] = 1000; }, "assets/Content/Planets.json: planets[2].landmarks: between 0 and 64"},
		{"Content/Audio.json", [](Json &j) { j["hubs"]["Game"]["clipPlayerJmp"] = "PlayerJump"; }, "hubs.Game.clipPlayerJmp: the audio hub has no clip field"},
	};
	for (const Case &c : cases) {
		std::filesystem::remove_all(assets.path);
		std::filesystem::create_directories(assets.path);
		CopyContent();
		Edit(c.file, c.change);
		auto world = World();
		EXPECT_NE(ErrorOf(*world).find(c.message), std::string::npos) << c.message;
	}
}

// A hundred copies of the lobby's interface (ten thousand made every frame crawl) are more than any
// screen holds.
TEST_F(GameContentTest, ALayoutOfMoreNodesThanTheBoundIsRefused)
{
	CopyContent();
	Edit("Layouts/LobbyCanvas.json", [](Json &j) {
		Json copies = Json::array();
		for (int i = 0; i < 100; ++i)
			copies.push_back(j["children"][0]);
		j["children"] = std::move(copies);
	});
	auto world = World();
	const std::string error = ErrorOf(*world);
	EXPECT_EQ(error.rfind("assets/Layouts/LobbyCanvas.json: children[", 0), 0u) << error;
	EXPECT_NE(error.find(": a layout holds at most 1024 nodes"), std::string::npos) << error;
}

// Children nested far deeper than any layout's would run the reader off the end of the stack.
TEST_F(GameContentTest, ALayoutNestedBeyondTheBoundIsRefused)
{
	for (const int depth : {Engine::Layout::MaxDepth, Engine::Layout::MaxDepth + 1, 10000}) {
		SCOPED_TRACE(depth);
		std::filesystem::remove_all(assets.path);
		std::filesystem::create_directories(assets.path);
		CopyContent();
		std::string text = "{\"name\": \"GiftChest\"";
		for (int i = 0; i < depth; ++i)
			text += ", \"children\": [{\"name\": \"N\"";
		for (int i = 0; i < depth; ++i)
			text += "}]";
		std::ofstream(assets.path / "Layouts" / "GiftChest.json") << text << "}";
		auto world = World();
		const std::string error = ErrorOf(*world);
		if (depth <= Engine::Layout::MaxDepth) {
			EXPECT_EQ(error, "");
		} else {
			EXPECT_EQ(error.rfind("assets/Layouts/GiftChest.json: children[0].children[0]", 0), 0u) << error.substr(0, 200);
			EXPECT_NE(error.find(": a layout nests at most 32 levels of children"), std::string::npos) << error.substr(0, 200);
		}
	}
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
