#include "content/ContentLoader.h"
#include "tests/content/ContentRecords.h"
#include "tests/support/TestWorld.h"

#include "engine/AssetDownload.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Game::ContentLoader;

// The content records read into the world's content.
class ContentLoaderTest : public ContentTest::ContentRecords {
protected:
	static std::string ErrorOf(Engine::World &world)
	{
		return ContentRecords::ErrorOf(world, [](Engine::World &w) { ContentLoader::Of(w); });
	}
};

TEST_F(ContentLoaderTest, TheGamesOwnContentReads)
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

TEST_F(ContentLoaderTest, APlanetsSkyAndLandmarkColourAreOptional)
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

TEST_F(ContentLoaderTest, AMissingOrUnreadableRecordNamesItsFile)
{
	CopyContent();
	std::filesystem::remove(assets.path / "Content" / "Hazards.json");
	auto world = World();
	EXPECT_EQ(ErrorOf(*world), "assets/Content/Hazards.json: missing content record");

	std::ofstream(assets.path / "Content" / "Hazards.json") << "{\"projectiles\": [";
	auto again = World();
	EXPECT_EQ(ErrorOf(*again), "assets/Content/Hazards.json: not valid JSON");
}

TEST_F(ContentLoaderTest, ABadFieldIsNamedWithItsFile)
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
		{"Content/Hazards.json", [](Json &j) { j["traps"][0]["color"] = 7; }, "traps[0].color: expected a string, found number"},
		{"Content/Planets.json", [](Json &j) { j["planets"][2]["landmarks"] = 1000; }, "assets/Content/Planets.json: planets[2].landmarks: between 0 and 64"},
		{"Content/Audio.json", [](Json &j) { j["hubs"]["Game"]["clipPlayerJmp"] = "PlayerJump"; }, "hubs.Game.clipPlayerJmp: the audio hub has no clip field"},
	};
	for (const Case &c : cases) {
		CopyContentAfresh();
		Edit(c.file, c.change);
		auto world = World();
		EXPECT_NE(ErrorOf(*world).find(c.message), std::string::npos) << c.message;
	}
}

// Read later, each layout reads when it is first asked for or in its turn: a bad one throws then, the
// same message each time it is asked for, and the rest read as they would at once.
TEST_F(ContentLoaderTest, LayoutsReadLaterReadOnFirstUseWithTheSameErrors)
{
	CopyContent();
	const std::string giftChestError = [&] {
		auto world = World();
		ContentLoader::ReadLayoutsLater(*world);
		const ContentLoader &content = ContentLoader::Of(*world);
		EXPECT_EQ(content.Layouts().size(), ContentLoader(*World()).Layouts().size());
		EXPECT_EQ(content.SoundNames(), ContentLoader(*World()).SoundNames());
		EXPECT_EQ(content.SpriteNames(), ContentLoader(*World()).SpriteNames());
		EXPECT_FALSE(content.ReadNextLayout());
		Edit("Layouts/GiftChest.json", [](Json &j) { j["children"][0]["pos"] = "here"; });
		return ErrorOf(*World());
	}();
	ASSERT_NE(giftChestError, "");

	auto world = World();
	ContentLoader::ReadLayoutsLater(*world);
	ASSERT_EQ(ErrorOf(*world), "") << "the other records read; no layout yet";
	const ContentLoader &content = ContentLoader::Of(*world);
	EXPECT_EQ(content.Layout("LobbyCanvas").root.name, "LobbyCanvas");
	// Each time it is asked for, the error is thrown and logged again.
	auto thrown = [](const std::function<void()> &ask) {
		try {
			ask();
		} catch (const Engine::ContentError &error) {
			return std::string(error.what());
		}
		return std::string();
	};
	for (int ask = 0; ask < 2; ++ask)
		EXPECT_EQ(thrown([&content] { content.Layout("GiftChest"); }), giftChestError);
	EXPECT_EQ(world->GetLog().Count(giftChestError, Engine::Log::Level::Error), 2);
	EXPECT_EQ(thrown([&content] { content.Layout("Nope"); }), "assets/Layouts/Nope.json: missing content record");
	// A check waits for its layout's read; once read, a check runs at once. One that throws fails the read.
	int checked = 0;
	const auto count = [&checked](const Engine::Layout &layout) {
		EXPECT_EQ(layout.root.name, "SkinButton");
		++checked;
	};
	content.CheckLayout("SkinButton", count);
	EXPECT_EQ(checked, 0);
	content.Layout("SkinButton");
	content.CheckLayout("SkinButton", count);
	EXPECT_EQ(checked, 2);
	content.CheckLayout("FlagButton", [](const Engine::Layout &) { throw Engine::ContentError("refused"); });
	for (int ask = 0; ask < 2; ++ask)
		EXPECT_EQ(thrown([&content] { content.Layout("FlagButton"); }), "refused");
	// Reading the rest stops at the first in name order that fails.
	EXPECT_EQ(thrown([&content] { content.Layouts(); }), "refused");
}

// A hundred copies of the lobby's interface (ten thousand made every frame crawl) are more than any
// screen holds.
TEST_F(ContentLoaderTest, ALayoutOfMoreNodesThanTheBoundIsRefused)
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
TEST_F(ContentLoaderTest, ALayoutNestedBeyondTheBoundIsRefused)
{
	for (const int depth : {Engine::Layout::MaxDepth, Engine::Layout::MaxDepth + 1, 10000}) {
		SCOPED_TRACE(depth);
		CopyContentAfresh();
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

// The sounds of a browser's first visit come in a download after the start: while it is pending, a
// sound of its folder is no fault and is not kept without its file; once it is in, every sound is
// measured at once (a kill mid-match reads no file), and one missing then is said once. Without such a
// download, or with one that brings other folders, a missing sound is said once at the start.
TEST_F(ContentLoaderTest, SoundsOfAPendingDownloadAreLookedUpOnceItIsIn)
{
	const auto missing = [](Engine::World &world, const std::string &clip) {
		return world.GetLog().Count("Missing audio clip Audio/" + clip, Engine::Log::Level::Error);
	};
	for (const bool soundsPending : {false, true}) {
		SCOPED_TRACE(soundsPending ? "the sounds' download is pending" : "another download is pending");
		CopyContentAfresh();
		auto world = World();
		Engine::AssetDownload::Of(*world).SetPending({soundsPending ? "Audio" : "Atlas"});
		const ContentLoader &content = ContentLoader::Of(*world);
		EXPECT_EQ(missing(*world, "Kill"), soundsPending ? 0 : 1);
		EXPECT_EQ(world->GetLog().Count("Missing audio clip"), soundsPending ? 0 : static_cast<int>(content.SoundNames().size()));
		EXPECT_TRUE(content.Sound("Kill").file.empty());
		EXPECT_EQ(content.Sound("Kill").name, "Kill");

		TestSupport::CopyAssets(assets.path, {"Audio"}, false);
		Engine::AssetDownload::Of(*world).SetReady();
		EXPECT_EQ(content.RoleSound("kill").file.empty(), !soundsPending) << "looked up again only when it was awaited";
		if (!soundsPending)
			continue;
		EXPECT_GT(content.RoleSound("kill").length, 0.0f);
		std::filesystem::remove_all(assets.path / "Audio");
		EXPECT_GT(content.Sound("PlayerJump").length, 0.0f) << "measured with the first sound asked for after the download";
		content.Sound("Nope");
		content.Sound("Nope");
		EXPECT_EQ(missing(*world, "Nope"), 1);
		EXPECT_EQ(world->GetLog().Count("Missing audio clip"), 1);
	}
}

}  // namespace
