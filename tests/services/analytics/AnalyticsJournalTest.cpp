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

using AnalyticsJournalTest = AnalyticsWorld;

namespace {

}  // namespace

namespace {

using Game::AnalyticsJournal;

std::vector<std::string> Lines(const std::filesystem::path &file)
{
	std::vector<std::string> lines;
	std::ifstream in(file);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

// A journal keeps the newest lines within its bound: the full file moves aside once, replacing the one
// before, so two thousand matches' worth never takes more than twice the bound.
TEST_F(AnalyticsJournalTest, AJournalKeepsItsNewestLinesWithinItsBound)
{
	AnalyticsJournal journal(world, "journal.jsonl", "Test");
	const int events = 4000;
	for (int i = 0; i < events; ++i)
		journal.Write("end_level", nlohmann::ordered_json::array({{{"name", "n"}, {"type", "integer"}, {"value", i}}}));
	const auto newer = Lines(journal.Path());
	const auto older = Lines(journal.OlderPath());
	EXPECT_LE(std::filesystem::file_size(journal.Path()), AnalyticsJournal::MaxBytes);
	EXPECT_LE(std::filesystem::file_size(journal.OlderPath()), AnalyticsJournal::MaxBytes);
	EXPECT_GT(std::filesystem::file_size(journal.OlderPath()), AnalyticsJournal::MaxBytes * 9 / 10);
	ASSERT_FALSE(newer.empty());
	ASSERT_FALSE(older.empty());
	// The two files hold the newest lines in order, each whole.
	auto number = [](const std::string &line) { return nlohmann::json::parse(line)["parameters"][0]["value"].get<int>(); };
	EXPECT_EQ(number(newer.back()), events - 1);
	EXPECT_EQ(number(older.back()) + 1, number(newer.front()));
	EXPECT_EQ(number(older.back()) - number(older.front()) + 1, static_cast<int>(older.size()));
	EXPECT_EQ(world.GetLog().Count("", Engine::Log::Level::Error), 0);
}

// A link or a FIFO where a journal belongs is not written through (a FIFO without a reader would hold
// the match for ever): the events go on, and the journal's trouble is told once, naming it.
TEST_F(AnalyticsJournalTest, AJournalIsNeverWrittenThroughALinkOrIntoAFifo)
{
	std::filesystem::create_directories(dir);
	const std::filesystem::path elsewhere = dir / "elsewhere.txt";
	std::ofstream(elsewhere) << "a player's file\n";
	AnalyticsJournal journal(world, "journal.jsonl", "Test");
	const struct {
		const char *what;
		std::function<void()> make;
		const char *reason;
	} cases[] = {
		{"link to a file", [&] { std::filesystem::create_symlink(elsewhere, journal.Path()); }, " is a symbolic link, which the game does not follow"},
		{"dangling link", [&] { std::filesystem::create_symlink(dir / "none", journal.Path()); }, " is a symbolic link"},
		{"FIFO", [&] { ASSERT_EQ(::mkfifo(journal.Path().c_str(), 0644), 0); }, " is a FIFO"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		std::filesystem::remove(journal.Path());
		c.make();
		AnalyticsJournal fresh(world, "journal.jsonl", "Test");
		fresh.Write("start_level", nlohmann::ordered_json::array());
		fresh.Write("end_level", nlohmann::ordered_json::array());
		EXPECT_EQ(world.GetLog().Count("Test: " + journal.Path().string() + c.reason, Engine::Log::Level::Error), 1);
		EXPECT_EQ(world.GetLog().Count("\"end_level\"", Engine::Log::Level::Info), 1) << "the event itself still goes out";
		world.GetLog().Clear();
	}
	EXPECT_EQ(Lines(elsewhere), std::vector<std::string>{"a player's file"});
	EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

}  // namespace
