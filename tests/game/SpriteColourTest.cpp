// The characters' sprite colour files are where their colours are kept: a runner's body part whose
// colour is the "body" role follows them (the shipped parts, which have art, are tinted white).
#include "tests/game/GameWorld.h"

#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/content/ContentError.h"
#include "tests/support/TestWorld.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;

// Works on a temporary copy of the assets, because the tests overwrite and delete files in it.
struct ColourFiles : ::testing::Test {
	TempFolder assets{"assets"};
	TempFolder data;
	ColourFiles()
	{
		TestSupport::CopyAssets(assets.path, {"records"});
	}
	void Write(const char *character, const char *text)
	{
		// Replaces the whole file. The stream is a temporary that closes at the end of this
		// statement, so the text is written out before a world reads it.
		std::ofstream(assets.path / "Sprites" / "Characters" / (std::string(character) + ".json"), std::ios::trunc) << text;
	}
};

TEST_F(ColourFiles, ARunnersBodyWearsItsCharactersFileColour)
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
	// Two hex digits make one channel over 255: 0x12 is 18, so red is 18 / 255, about 0.071. Alpha
	// is 1, as the file gives none.
	EXPECT_EQ(bodyOf("Chicken"), (Engine::Color{0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}));
	EXPECT_EQ(bodyOf("Chicken_UI"), bodyOf("Chicken"));
}

TEST_F(ColourFiles, AMissingOrBadColourFileStopsTheContentWithTheFileNamed)
{
	// A colour not in hex form, a file without the key, and no file at all (the null entry). Each
	// round writes or removes the file afresh, so no case depends on the one before.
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
