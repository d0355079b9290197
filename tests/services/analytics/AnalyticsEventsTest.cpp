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
using Game::AnalyticsParameter;
using Game::AnalyticsServices;
using Game::AttributionAnalytics;

using AnalyticsEventsTest = AnalyticsWorld;

namespace {

using S = AnalyticsParameter;

// One call and what both services should get from it. The values and parameters are compared as
// ordered lists, so a changed order fails as well as a changed text.
struct EventCase {
	const char *label;
	std::function<void()> send;
	std::string attributionName;
	AttributionAnalytics::Values values;
	std::string eventName;
	std::vector<AnalyticsParameter> parameters;
};

// The two services get different forms of the same event. For the progress unlock, attribution
// gets the character number inside the event name and the total as text, while the event service
// gets one shared name, the total as a number and the character number as an integer. Only the
// event service is told five_players and the ad's placement.
TEST_F(AnalyticsEventsTest, EverySixEventsGoToBothServicesWithNamesAndParametersInOrder)
{
	Record();
	const std::vector<EventCase> cases = {
		{"start", [] { AnalyticsEvents::SendStartLevel(); }, "af_start_level", {{"af_success", "true"}}, "start_level", {S::String("success", "true")}},
		{"end",
			[] {
				auto r = Report("2400", 4900);
				r.place = 3;
				AnalyticsEvents::SendEndLevel(r);
			},
			"af_end_level",
			{{"af_success", "true"}, {"af_score", "2400"}, {"af_result_doubled", "True"}, {"af_total_score", "4900"}, {"af_place", "3"}, {"af_current_kills", "2"}},
			"end_level",
			{S::String("success", "true"), S::String("score", "2400"), S::String("result_doubled", "True"), S::String("total_score", "4900"), S::String("place", "3"),
				S::String("five_players", "True"), S::String("current_kills", "2")}},
		{"progress unlock", [] { AnalyticsEvents::SendProgressCharacterUnlocked(2, 3100, "Pumpkin"); }, "af_unlocked_character_2",
			{{"af_total_score", "3100"}, {"af_character_name", "Pumpkin"}}, "character_unlocked",
			{S::Number("total_score", 3100), S::String("character_name", "Pumpkin"), S::Integer("character_number", 2)}},
		{"collection unlock", [] { AnalyticsEvents::SendCharacterUnlocked("Rocket Rick"); }, "af_character_unlocked", {{"af_character_name", "Rocket Rick"}},
			"character_unlocked", {S::String("character_name", "Rocket Rick")}},
		{"skin", [] { AnalyticsEvents::SendSkinUnlocked(); }, "af_skin_unlocked", {{"af_success", "true"}}, "skin_unlocked", {S::String("success", "true")}},
		{"ad", [] { AnalyticsEvents::SendWatchedAd("add_skin_coins"); }, "af_watched_ad", {{"af_success", "true"}}, "watched_ad",
			{S::String("success", "true"), S::String("placement", "add_skin_coins")}},
	};
	for (const EventCase &c : cases) {
		SCOPED_TRACE(c.label);
		sent.clear();
		c.send();
		// Must stop the case here when it fails, because the lines below read entry 0.
		ASSERT_EQ(sent.size(), 1u);
		EXPECT_EQ(sent[0].attributionName, c.attributionName);
		EXPECT_EQ(sent[0].values, c.values);
		EXPECT_EQ(sent[0].eventName, c.eventName);
		EXPECT_EQ(sent[0].parameters, c.parameters);
	}
}

// The five_players answer comes from the total before the match, which is the total minus the
// match's score, compared with the threshold.
TEST_F(AnalyticsEventsTest, EndLevelValueFormsAndTheFiveRunnerTest)
{
	Record();
	struct Case {
		const char *score;
		float total;
		const char *totalText;
		const char *fivePlayers;
		bool warns;
	};
	// With a threshold of 2500, 4900 - 2400 = 2500 gives True and 4899.5 - 2400 = 2499.5 gives
	// False. In the fifth case the score text reads as 12345680, so 12347000 leaves 1320 and gives
	// False. The unreadable scores give False although the total of 9000 alone is above the
	// threshold.
	const Case cases[] = {
		{"2400", 2500, "2500", "False", false},  // a first match: the total before it was 100
		{"2400", 4900, "4900", "True", false},  // exactly at the threshold before the match
		{"2400", 4899.5f, "4899.5", "False", false},  // just below it
		{"120", 12345678, "1.234568E+07", "True", false},  // a large total in the exponent form
		{"1.234568E+07", 12347000, "1.2347E+07", "False", false},  // a large score text still reads as a number
		{"", 9000, "9000", "False", true},  // no number at all: logged, sent as False
		{"12ab", 9000, "9000", "False", true},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.score);
		sent.clear();
		world.GetLog().Clear();
		AnalyticsEvents::SendEndLevel(Report(c.score, c.total));
		ASSERT_EQ(sent.size(), 1u);
		// Attribution values are read by position: 2 is af_result_doubled and 3 is af_total_score.
		EXPECT_EQ(sent[0].values[2].second, "True");
		EXPECT_EQ(sent[0].values[3].second, c.totalText);
		EXPECT_EQ(Find(sent[0], "result_doubled")->text, "True");
		EXPECT_EQ(Find(sent[0], "five_players")->text, c.fivePlayers);
		EXPECT_EQ(world.GetLog().Count("is not a number", Engine::Log::Level::Warning), c.warns ? 1 : 0);
	}
}

TEST_F(AnalyticsEventsTest, SocialSdkActivationInitialisesFirstAndLogsAFailedInit)
{
	struct Case {
		const char *label;
		bool initialized;
		bool initWorks;
		int inits;
		int activations;
		int errors;
	};
	// The last three columns are the expected counts of Init calls, activations and logged errors.
	// A failed initialisation is tried once, logged once and followed by no activation.
	const Case cases[] = {
		{"already initialised", true, true, 0, 1, 0},
		{"initialised on the way", false, true, 1, 1, 0},
		{"initialisation fails", false, false, 1, 0, 1},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.label);
		world.GetLog().Clear();
		auto owned = std::make_unique<FakeSdk>();
		// Taken before the move below: ownership passes to AnalyticsServices, but the object stays
		// where it is, so its counters can still be read.
		FakeSdk &sdk = *owned;
		sdk.initialized = c.initialized;
		sdk.initWorks = c.initWorks;
		AnalyticsServices::Instance().SetSocial(std::move(owned));
		AnalyticsEvents::ActivateSocialSdk();
		EXPECT_EQ(sdk.inits, c.inits);
		EXPECT_EQ(sdk.activations, c.activations);
		EXPECT_EQ(world.GetLog().Count("social SDK", Engine::Log::Level::Error), c.errors);
	}
}

}  // namespace
