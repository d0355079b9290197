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
	TempFolder assets("assets");
	TempFolder data;
	TestSupport::CopyAssets(assets.path, {"records", "MockPlayerInfo", "Localization"});
	if (!file.empty()) {
		if (contents)
			std::ofstream(assets.path / file, std::ios::binary | std::ios::trunc) << contents;
		else
			std::filesystem::remove(assets.path / file);
	}
	auto world = GameWorld::Make(data.path, 1, assets.path, &Game::Install);
	return Game::ContentCheck::Problems(*world);
}

TEST(ContentCheck, EveryMissingOrDamagedPieceIsNamed)
{
	EXPECT_EQ(ProblemsAfter("", nullptr), std::vector<std::string>{}) << "the shipped content is complete";
	const struct {
		const char *file;
		const char *contents;
		const char *named;
	} cases[] = {
		{"records/milestones.json", nullptr, "\"milestones\" is missing"},
		{"records/milestones.json", R"({"uid": "milestones", "characters": []})", "\"milestones\" has no characters"},
		{"records/game_cfg.json", "{", "\"game_cfg\" is missing or unreadable"},
		{"records/progress_cfg.json", nullptr, "\"progress_cfg\""},
		{"records/SkinConfig.json", "[1]", "\"SkinConfig\""},
		{"MockPlayerInfo/countries.json", "[]", "MockPlayerInfo/countries"},
		{"MockPlayerInfo/generic_names.json", nullptr, "MockPlayerInfo/generic_names"},
		{"Localization/Localization.csv", "", "localization table"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.file);
		const std::vector<std::string> problems = ProblemsAfter(c.file, c.contents);
		ASSERT_EQ(problems.size(), 1u);
		EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
	}
}

}  // namespace
