// The content check before the first match: each missing or damaged piece is named.
#include "tests/game/GameWorld.h"

#include "game/ContentCheck.h"
#include "shell/Install.h"
#include "tests/support/TestWorld.h"

#include <fstream>

namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;

// The problems found in a copy of the game's content changed by one edit.
std::vector<std::string> ProblemsAfter(const std::string &file, const char *contents)
{
	// Both folders are declared before the world, so they are destroyed after it and outlast
	// anything it still reads.
	TempFolder assets("assets");
	TempFolder data;
	// The edit is made in a copy, so the shipped assets stay whole for the other cases and tests.
	TestSupport::CopyAssets(assets.path, {"records", "MockPlayerInfo", "Localization"});
	// An empty file name leaves the copy unchanged. Null contents delete the file, while an empty
	// string keeps it but with nothing in it, as the localization case needs.
	if (!file.empty()) {
		if (contents)
			std::ofstream(assets.path / file, std::ios::binary | std::ios::trunc) << contents;
		else
			std::filesystem::remove(assets.path / file);
	}
	// The world is made only after the edit, so it cannot have loaded the undamaged content.
	auto world = GameWorld::Make(data.path, 1, assets.path, &Game::Install);
	return Game::ContentCheck::Problems(*world);
}

TEST(ContentCheck, EveryMissingOrDamagedPieceIsNamed)
{
	EXPECT_EQ(ProblemsAfter("", nullptr), std::vector<std::string>{}) << "the shipped content is complete";
	// The third field is a part of the expected message. Places in a record count from 0: the bad
	// sprite path is in the second character, so it is reported as characters[1].
	const struct {
		const char *file;
		const char *contents;
		const char *named;
	} cases[] = {
		{"records/milestones.json", nullptr, "assets/records/milestones.json: missing content record"},
		{"records/milestones.json", R"({"uid": "milestones", "characters": []})", "\"milestones\" has no characters"},
		{"records/milestones.json", R"({"characters": [{"scoreThreshold": 0}, {"characterSprite": "../../secret"}]})",
			"assets/records/milestones.json: characters[1].characterSprite: sprite path \"../../secret\" leaves the assets folder"},
		{"records/game_cfg.json", "{", "assets/records/game_cfg.json: not valid JSON"},
		{"records/game_cfg.json", R"({"uid": "game_cfg", "jumpHeight": "4"})", "assets/records/game_cfg.json: jumpHeight: expected a number, found string"},
		{"records/progress_cfg.json", nullptr, "assets/records/progress_cfg.json: missing content record"},
		{"records/progress_cfg.json", R"({"freeGiftThreshold": 1e300})", "assets/records/progress_cfg.json: freeGiftThreshold: number out of range"},
		{"records/SkinConfig.json", "[1]", "assets/records/SkinConfig.json: top: expected an object, found array"},
		{"records/SkinConfig.json", R"({"charID": [{"skinID": [{"unlocked": true}, {"unlocked": 1}]}]})",
			"assets/records/SkinConfig.json: charID[0].skinID[1].unlocked: expected true or false, found number"},
		{"records/ads_cfg.json", R"({"appKey": null})", "assets/records/ads_cfg.json: appKey: expected a string, found null"},
		{"records/links.json", R"({"siteAddress": ["https://example.org/"]})", "assets/records/links.json: siteAddress: expected a string, found array"},
		{"MockPlayerInfo/countries.json", "[]", "MockPlayerInfo/countries"},
		{"MockPlayerInfo/generic_names.json", nullptr, "MockPlayerInfo/generic_names"},
		{"Localization/Localization.csv", "", "localization table"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.file);
		const std::vector<std::string> problems = ProblemsAfter(c.file, c.contents);
		// Exactly one problem is expected, so a single damaged piece must not set off further
		// reports. The assertion stops the test here because problems[0] is read next.
		ASSERT_EQ(problems.size(), 1u);
		// Only a part has to match, so the message may say more around it.
		EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
	}
}

}  // namespace
