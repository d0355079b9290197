/*
 * Sends two analytics events through the services a new world comes with and reads back the JSON
 * files they leave in the world's folder. The fixture's Record() is not called, so the events go
 * to the local services instead of the in-memory list. Each event must show up in the attribution
 * file, in the event file and in the log.
 */
#include "AnalyticsWorld.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/LocalAttributionAnalytics.h"
#include "services/analytics/LocalEventAnalytics.h"
#include "services/analytics/LocalSocialSdk.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <random>

#include <sys/stat.h>

using Game::AnalyticsEvents;
using Game::AnalyticsServices;

using LocalEventAnalyticsTest = AnalyticsWorld;

namespace {

TEST_F(LocalEventAnalyticsTest, LocalServicesAppendTypedJsonLinesToTheirFilesAndTheLog)
{
	// The order of these two calls fixes the indexes below: entry 0 is the end of the level and
	// entry 1 the unlocked character, in both files.
	AnalyticsEvents::SendEndLevel(Report("2400", 4900));
	AnalyticsEvents::SendProgressCharacterUnlocked(1, 1000.1f, "Egg");

	// A line that is not valid JSON makes parse throw and fails the test, while a file that cannot
	// be opened gives an empty list, which the size checks catch.
	auto readLines = [&](const char *name) {
		std::vector<nlohmann::json> lines;
		std::ifstream in(dir / name);
		for (std::string line; std::getline(in, line);)
			lines.push_back(nlohmann::json::parse(line));
		return lines;
	};
	const auto attribution = readLines(Game::LocalAttributionAnalytics::FileName);
	const auto events = readLines(Game::LocalEventAnalytics::FileName);
	// These stop the test on a wrong count, because the indexing below does no bounds check.
	ASSERT_EQ(attribution.size(), 2u);
	ASSERT_EQ(events.size(), 2u);

	EXPECT_EQ(attribution[0]["name"], "af_end_level");
	EXPECT_TRUE(Engine::LocalDateTime::Parse(attribution[0]["time"].get<std::string>()));
	EXPECT_EQ(attribution[0]["parameters"][1], (nlohmann::json{{"name", "af_score"}, {"type", "string"}, {"value", "2400"}}));
	EXPECT_EQ(attribution[1]["name"], "af_unlocked_character_1");
	// Attribution values are text even for numbers, so 1000.1f must be written as "1000.1" and not
	// with the float's further digits.
	EXPECT_EQ(attribution[1]["parameters"][0]["value"], "1000.1");

	EXPECT_EQ(events[0]["parameters"][5], (nlohmann::json{{"name", "five_players"}, {"type", "string"}, {"value", "True"}}));
	// The file must hold the short decimal 1000.1: the float widened to a double is
	// 1000.0999755859375, which would not compare equal.
	EXPECT_EQ(events[1]["parameters"][0], (nlohmann::json{{"name", "total_score"}, {"type", "number"}, {"value", 1000.1}}));
	EXPECT_EQ(events[1]["parameters"][2], (nlohmann::json{{"name", "character_number"}, {"type", "integer"}, {"value", 1}}));

	// The quotes belong to the searched text, so only the whole name as it stands in a JSON line
	// counts.
	EXPECT_EQ(world.GetLog().Count("\"af_end_level\""), 1);
	EXPECT_EQ(world.GetLog().Count("\"character_unlocked\""), 1);
}

}  // namespace
