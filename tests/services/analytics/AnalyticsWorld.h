#pragma once

#include "engine/Log.h"
#include "engine/World.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsParameter.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EndLevelReport.h"
#include "services/analytics/EventAnalytics.h"
#include "services/analytics/SocialSdk.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

// What one event sent: its attribution name and values, and its event name and parameters.
struct Sent {
	std::string attributionName;
	Game::AttributionAnalytics::Values values;
	std::string eventName;
	std::vector<Game::AnalyticsParameter> parameters;
};

// Attribution that writes what it gets into a list.
class RecordingAttribution : public Game::AttributionAnalytics {
public:
	explicit RecordingAttribution(std::vector<Sent> &out) : out(out) {}
	void TrackEvent(const std::string &name, const Values &values) override { out.push_back({name, values, {}, {}}); }
	std::vector<Sent> &out;
};

// Event analytics that add their name and parameters to the last attribution sent.
class RecordingEvents : public Game::EventAnalytics {
public:
	explicit RecordingEvents(std::vector<Sent> &out) : out(out) {}
	void CustomEvent(const std::string &name, const std::vector<Game::AnalyticsParameter> &parameters) override
	{
		out.back().eventName = name;
		out.back().parameters = parameters;
	}
	std::vector<Sent> &out;
};

// A social SDK whose initialisation works or fails on demand.
class FakeSdk : public Game::SocialSdk {
public:
	bool initialized = false;
	bool initWorks = true;
	int inits = 0;
	int activations = 0;
	bool IsInitialized() const override { return initialized; }
	void Init(std::function<void()> done, std::function<void(bool)>) override
	{
		++inits;
		initialized = initWorks;
		done();
	}
	void ActivateApp() override { ++activations; }
};

// A new, empty folder name under the temp folder.
inline std::filesystem::path FreshDir()
{
	std::random_device device;
	auto dir = std::filesystem::temp_directory_path() / ("orbit-analytics-" + std::to_string(device()));
	std::filesystem::remove_all(dir);
	return dir;
}

// A quiet world over its own folder; Record() sends the analytics into the sent list.
struct AnalyticsWorld : ::testing::Test {
	std::filesystem::path dir = FreshDir();
	Engine::World world{TestSupport::AssetsWorld(dir)};
	std::vector<Sent> sent;
	AnalyticsWorld()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
	}
	~AnalyticsWorld() override { std::filesystem::remove_all(dir); }
	void Record()
	{
		Game::AnalyticsServices::Instance().SetAttribution(std::make_unique<RecordingAttribution>(sent));
		Game::AnalyticsServices::Instance().SetEvents(std::make_unique<RecordingEvents>(sent));
	}
	const Game::AnalyticsParameter *Find(const Sent &s, const std::string &name)
	{
		for (const auto &p : s.parameters)
			if (p.name == name)
				return &p;
		return nullptr;
	}
};

// An end-of-level report of a winning run.
inline Game::EndLevelReport Report(std::string score, float total, float threshold = 2500)
{
	Game::EndLevelReport r;
	r.scoreText = std::move(score);
	r.doubling = true;
	r.totalScore = total;
	r.place = 1;
	r.killsText = "2";
	r.allPlayersThreshold = threshold;
	return r;
}
