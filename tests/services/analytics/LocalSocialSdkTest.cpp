/*
 * Activates the social SDK twice and reads its file back to see that initialisation happened only
 * the first time.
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

using LocalSocialSdkTest = AnalyticsWorld;

namespace {

TEST_F(LocalSocialSdkTest, LocalSocialSdkInitialisesOnceAndWritesItsCalls)
{
	// The first call finds the SDK not yet initialised and so leaves two lines, init and then
	// activate_app; the second adds activate_app alone.
	AnalyticsEvents::ActivateSocialSdk();
	AnalyticsEvents::ActivateSocialSdk();
	std::ifstream in(dir / Game::LocalSocialSdk::FileName);
	std::vector<std::string> names;
	// The conversion to a string throws if a line has no name or one that is not text, so a
	// malformed line cannot pass unnoticed.
	for (std::string line; std::getline(in, line);)
		names.push_back(nlohmann::json::parse(line)["name"]);
	EXPECT_EQ(names, (std::vector<std::string>{"init", "activate_app", "activate_app"}));
}

}  // namespace
