/*
 * Follows analytics events from the AnalyticsEvents calls to the services and on to the journal
 * files. Tests that call Record swap in recorders which share one list: attribution opens an entry
 * and the event recorder completes it. Tests without Record use the local services, which append
 * JSON lines to files in the fixture's folder, and read those files back. The last tests drive
 * AnalyticsJournal directly, to check its size bound and its refusal of links and FIFOs.
 */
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

namespace {

// One event as both services saw it: the first two fields come from attribution, the other two
// from the event service.
struct Sent {
	std::string attributionName;
	AttributionAnalytics::Values values;
	std::string eventName;
	std::vector<AnalyticsParameter> parameters;
};

class RecordingAttribution : public AttributionAnalytics {
public:
	explicit RecordingAttribution(std::vector<Sent> &out) : out(out) {}
	// Opens a new entry and leaves the event half empty for RecordingEvents to fill.
	void TrackEvent(const std::string &name, const Values &values) override { out.push_back({name, values, {}, {}}); }
	std::vector<Sent> &out;
};

// Completes the newest entry instead of adding one, so an attribution call must come first: back()
// needs a list that is not empty. An event sent to both services therefore counts as one entry.
class RecordingEvents : public Game::EventAnalytics {
public:
	explicit RecordingEvents(std::vector<Sent> &out) : out(out) {}
	void CustomEvent(const std::string &name, const std::vector<AnalyticsParameter> &parameters) override
	{
		out.back().eventName = name;
		out.back().parameters = parameters;
	}
	std::vector<Sent> &out;
};

// A social SDK whose starting state and Init result are set by the test, and which counts the
// calls it gets.
class FakeSdk : public Game::SocialSdk {
public:
	bool initialized = false;
	bool initWorks = true;
	int inits = 0;
	int activations = 0;
	bool IsInitialized() const override { return initialized; }
	// Calls done before returning, and calls it after a failed start too, so the caller has to ask
	// IsInitialized to learn the result. The second callback is not used.
	void Init(std::function<void()> done, std::function<void(bool)>) override
	{
		++inits;
		initialized = initWorks;
		done();
	}
	void ActivateApp() override { ++activations; }
};

// Picks a random folder name and removes whatever is left under it. The folder itself is not
// created here, so code that writes into it has to make it first.
std::filesystem::path FreshDir()
{
	std::random_device device;
	auto dir = std::filesystem::temp_directory_path() / ("orbit-analytics-" + std::to_string(device()));
	std::filesystem::remove_all(dir);
	return dir;
}

struct AnalyticsFixture : ::testing::Test {
	// Has to stay above world, which is built from this path; members are initialised in the order
	// of their declaration.
	std::filesystem::path dir = FreshDir();
	Engine::World world{TestSupport::AssetsWorld(dir)};
	std::vector<Sent> sent;
	AnalyticsFixture()
	{
		// The tests count log entries afterwards, so capture is switched on before any event is
		// sent.
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
	}
	// This body runs before the members are destroyed, so the folder is removed while world still
	// exists.
	~AnalyticsFixture() override { std::filesystem::remove_all(dir); }
	// Replaces both services with recorders that write to the same list. A test that wants the
	// journal files must not call it.
	void Record()
	{
		AnalyticsServices::Instance().SetAttribution(std::make_unique<RecordingAttribution>(sent));
		AnalyticsServices::Instance().SetEvents(std::make_unique<RecordingEvents>(sent));
	}
	// Gives the first parameter with this name, or null when there is none. The pointer refers
	// into the given entry and is good only until the list is cleared or changed.
	const AnalyticsParameter *Find(const Sent &s, const std::string &name)
	{
		for (const auto &p : s.parameters)
			if (p.name == name)
				return &p;
		return nullptr;
	}
};

// Builds a report for a doubled result in first place with two kills. Tests vary the score text
// and the total; the default threshold of 2500 is what the five_players cases are worked out
// against.
Game::EndLevelReport Report(std::string score, float total, float threshold = 2500)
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

using S = AnalyticsParameter;

// The expected lists are compared element by element, so their order is part of what is checked.
struct EventCase {
	const char *label;
	std::function<void()> send;
	std::string attributionName;
	AttributionAnalytics::Values values;
	std::string eventName;
	std::vector<AnalyticsParameter> parameters;
};

TEST_F(AnalyticsFixture, EverySixEventsGoToBothServicesWithNamesAndParametersInOrder)
{
	Record();
	const std::vector<EventCase> cases = {
		{"start", [] { AnalyticsEvents::SendStartLevel(); }, "af_start_level", {{"af_success", "true"}}, "start_level",
			{S::String("success", "true")}},
		{"end",
			[] {
				auto r = Report("2400", 4900);
				// Differs from the default of 1, so the expected "3" can only come from the
				// report.
				r.place = 3;
				AnalyticsEvents::SendEndLevel(r);
			},
			"af_end_level",
			{{"af_success", "true"}, {"af_score", "2400"}, {"af_result_doubled", "True"}, {"af_total_score", "4900"},
				{"af_place", "3"}, {"af_current_kills", "2"}},
			"end_level",
			{S::String("success", "true"), S::String("score", "2400"), S::String("result_doubled", "True"),
				S::String("total_score", "4900"), S::String("place", "3"), S::String("five_players", "True"),
				S::String("current_kills", "2")}},
		{"progress unlock", [] { AnalyticsEvents::SendProgressCharacterUnlocked(2, 3100, "Pumpkin"); },
			"af_unlocked_character_2", {{"af_total_score", "3100"}, {"af_character_name", "Pumpkin"}}, "character_unlocked",
			{S::Number("total_score", 3100), S::String("character_name", "Pumpkin"), S::Integer("character_number", 2)}},
		{"collection unlock", [] { AnalyticsEvents::SendCharacterUnlocked("Rocket Rick"); }, "af_character_unlocked",
			{{"af_character_name", "Rocket Rick"}}, "character_unlocked", {S::String("character_name", "Rocket Rick")}},
		{"skin", [] { AnalyticsEvents::SendSkinUnlocked(); }, "af_skin_unlocked", {{"af_success", "true"}}, "skin_unlocked",
			{S::String("success", "true")}},
		{"ad", [] { AnalyticsEvents::SendWatchedAd("add_skin_coins"); }, "af_watched_ad", {{"af_success", "true"}},
			"watched_ad", {S::String("success", "true"), S::String("placement", "add_skin_coins")}},
	};
	for (const EventCase &c : cases) {
		SCOPED_TRACE(c.label);
		// Leaves exactly this case's event in the list, so that entry 0 is the one to compare.
		sent.clear();
		c.send();
		ASSERT_EQ(sent.size(), 1u);
		EXPECT_EQ(sent[0].attributionName, c.attributionName);
		EXPECT_EQ(sent[0].values, c.values);
		EXPECT_EQ(sent[0].eventName, c.eventName);
		EXPECT_EQ(sent[0].parameters, c.parameters);
	}
}

// Pins two things: how totals are written as text, and that five_players depends on the total
// without this match's score.
TEST_F(AnalyticsFixture, EndLevelValueFormsAndTheFiveRunnerTest)
{
	Record();
	struct Case {
		const char *score;
		float total;
		const char *totalText;
		const char *fivePlayers;
		bool warns;
	};
	// The score is taken off the total and the rest is compared with 2500: 2500 - 2400 = 100 is
	// below it, 4900 - 2400 reaches it exactly and counts as True. 1.234568E+07 reads as 12345680,
	// which leaves 1320 of 12347000. An empty text or "12ab" gives a warning and False, whatever
	// the total.
	const Case cases[] = {
		{"2400", 2500, "2500", "False", false},           // a first match: the total before it was 100
		{"2400", 4900, "4900", "True", false},            // exactly at the threshold before the match
		{"2400", 4899.5f, "4899.5", "False", false},      // just below it
		{"120", 12345678, "1.234568E+07", "True", false}, // a large total in the exponent form
		{"1.234568E+07", 12347000, "1.2347E+07", "False", false}, // a large score text still reads as a number
		{"", 9000, "9000", "False", true},                 // no number at all: logged, sent as False
		{"12ab", 9000, "9000", "False", true},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.score);
		sent.clear();
		// The warning is counted for each case, so one from the case before must not remain.
		world.GetLog().Clear();
		AnalyticsEvents::SendEndLevel(Report(c.score, c.total));
		ASSERT_EQ(sent.size(), 1u);
		// Positions 2 and 3 hold af_result_doubled and af_total_score, in the order that the test
		// above fixes.
		EXPECT_EQ(sent[0].values[2].second, "True");
		EXPECT_EQ(sent[0].values[3].second, c.totalText);
		EXPECT_EQ(Find(sent[0], "result_doubled")->text, "True");
		EXPECT_EQ(Find(sent[0], "five_players")->text, c.fivePlayers);
		EXPECT_EQ(world.GetLog().Count("is not a number", Engine::Log::Level::Warning), c.warns ? 1 : 0);
	}
}

TEST_F(AnalyticsFixture, LocalServicesAppendTypedJsonLinesToTheirFilesAndTheLog)
{
	// Record is not called in this test, so the events reach the local services and their files.
	AnalyticsEvents::SendEndLevel(Report("2400", 4900));
	AnalyticsEvents::SendProgressCharacterUnlocked(1, 1000.1f, "Egg");

	// Parses each line by itself. A line that is not a whole JSON value makes parse throw and so
	// fails the test.
	auto readLines = [&](const char *name) {
		std::vector<nlohmann::json> lines;
		std::ifstream in(dir / name);
		for (std::string line; std::getline(in, line);)
			lines.push_back(nlohmann::json::parse(line));
		return lines;
	};
	const auto attribution = readLines(Game::LocalAttributionAnalytics::FileName);
	const auto events = readLines(Game::LocalEventAnalytics::FileName);
	ASSERT_EQ(attribution.size(), 2u);
	ASSERT_EQ(events.size(), 2u);

	EXPECT_EQ(attribution[0]["name"], "af_end_level");
	EXPECT_TRUE(Engine::LocalDateTime::Parse(attribution[0]["time"].get<std::string>()));
	// Entry 0 is af_success, so the score is entry 1. Attribution values are written as strings,
	// numbers included.
	EXPECT_EQ(attribution[0]["parameters"][1], (nlohmann::json{{"name", "af_score"}, {"type", "string"}, {"value", "2400"}}));
	EXPECT_EQ(attribution[1]["name"], "af_unlocked_character_1");
	EXPECT_EQ(attribution[1]["parameters"][0]["value"], "1000.1");

	EXPECT_EQ(events[0]["parameters"][5], (nlohmann::json{{"name", "five_players"}, {"type", "string"}, {"value", "True"}}));
	// The total is a float, and 1000.1f widened to double is about 1000.09998. The comparison with
	// 1000.1 holds only because the journal writes the short decimal form of the float.
	EXPECT_EQ(events[1]["parameters"][0], (nlohmann::json{{"name", "total_score"}, {"type", "number"}, {"value", 1000.1}}));
	EXPECT_EQ(events[1]["parameters"][2], (nlohmann::json{{"name", "character_number"}, {"type", "integer"}, {"value", 1}}));

	// The quotes are part of the search: they tie the match to the whole name, so
	// "character_unlocked" does not also match an attribution name that merely contains those
	// words.
	EXPECT_EQ(world.GetLog().Count("\"af_end_level\""), 1);
	EXPECT_EQ(world.GetLog().Count("\"character_unlocked\""), 1);
}

TEST_F(AnalyticsFixture, SocialSdkActivationInitialisesFirstAndLogsAFailedInit)
{
	struct Case {
		const char *label;
		bool initialized;
		bool initWorks;
		int inits;
		int activations;
		int errors;
	};
	// Each row ends with the expected Init calls, activations and errors. An SDK that is ready is
	// not initialised again, and one that fails is not activated.
	const Case cases[] = {
		{"already initialised", true, true, 0, 1, 0},
		{"initialised on the way", false, true, 1, 1, 0},
		{"initialisation fails", false, false, 1, 0, 1},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.label);
		world.GetLog().Clear();
		auto owned = std::make_unique<FakeSdk>();
		// The reference stays valid after the move, which hands over ownership without moving the
		// object.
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

// The second activation finds the SDK ready, so the file gets one init line, ahead of both
// activations.
TEST_F(AnalyticsFixture, LocalSocialSdkInitialisesOnceAndWritesItsCalls)
{
	AnalyticsEvents::ActivateSocialSdk();
	AnalyticsEvents::ActivateSocialSdk();
	std::ifstream in(dir / Game::LocalSocialSdk::FileName);
	std::vector<std::string> names;
	for (std::string line; std::getline(in, line);)
		names.push_back(nlohmann::json::parse(line)["name"]);
	EXPECT_EQ(names, (std::vector<std::string>{"init", "activate_app", "activate_app"}));
}

}  // namespace

namespace {

using Game::AnalyticsJournal;

// Reads a file as whole lines; a file that cannot be opened gives an empty list.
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
TEST_F(AnalyticsFixture, AJournalKeepsItsNewestLinesWithinItsBound)
{
	AnalyticsJournal journal(world, "journal.jsonl", "Test");
	// Enough events to fill the bound at least once, without which there would be no older file to
	// check. Each event carries its index as value, which serves as a sequence number below.
	const int events = 4000;
	for (int i = 0; i < events; ++i)
		journal.Write("end_level", nlohmann::ordered_json::array({{{"name", "n"}, {"type", "integer"}, {"value", i}}}));
	const auto newer = Lines(journal.Path());
	const auto older = Lines(journal.OlderPath());
	EXPECT_LE(std::filesystem::file_size(journal.Path()), AnalyticsJournal::MaxBytes);
	EXPECT_LE(std::filesystem::file_size(journal.OlderPath()), AnalyticsJournal::MaxBytes);
	// The older file must be over nine tenths full, which shows that a journal moves aside only
	// when it is nearly at its bound.
	EXPECT_GT(std::filesystem::file_size(journal.OlderPath()), AnalyticsJournal::MaxBytes * 9 / 10);
	ASSERT_FALSE(newer.empty());
	ASSERT_FALSE(older.empty());
	// The two files hold the newest lines in order, each whole.
	auto number = [](const std::string &line) { return nlohmann::json::parse(line)["parameters"][0]["value"].get<int>(); };
	EXPECT_EQ(number(newer.back()), events - 1);
	// The newer file starts with the event right after the last one in the older file, so none is
	// lost or doubled at the change.
	EXPECT_EQ(number(older.back()) + 1, number(newer.front()));
	// First and last index span exactly as many events as there are lines, so the older file has
	// no gap.
	EXPECT_EQ(number(older.back()) - number(older.front()) + 1, static_cast<int>(older.size()));
	// The empty search text matches any entry, so this counts all errors.
	EXPECT_EQ(world.GetLog().Count("", Engine::Log::Level::Error), 0);
}

// A link or a FIFO where a journal belongs is not written through (a FIFO without a reader would hold
// the match for ever): the events go on, and the journal's trouble is told once, naming it.
TEST_F(AnalyticsFixture, AJournalIsNeverWrittenThroughALinkOrIntoAFifo)
{
	// Needed because FreshDir leaves the folder uncreated, and the file below is written before
	// any journal is.
	std::filesystem::create_directories(dir);
	const std::filesystem::path elsewhere = dir / "elsewhere.txt";
	std::ofstream(elsewhere) << "a player's file\n";
	// Serves only to learn the path where the link or FIFO is put; nothing is written through this
	// one.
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
		// Removes the link itself and not its target, and does nothing in the first round, when
		// the path is still free.
		std::filesystem::remove(journal.Path());
		c.make();
		// Trouble is told once for each journal, so every case needs a new one to get its own
		// message.
		AnalyticsJournal fresh(world, "journal.jsonl", "Test");
		fresh.Write("start_level", nlohmann::ordered_json::array());
		fresh.Write("end_level", nlohmann::ordered_json::array());
		// Two events were written, yet the error appears once.
		EXPECT_EQ(world.GetLog().Count("Test: " + journal.Path().string() + c.reason, Engine::Log::Level::Error), 1);
		EXPECT_EQ(world.GetLog().Count("\"end_level\"", Engine::Log::Level::Info), 1) << "the event itself still goes out";
		world.GetLog().Clear();
	}
	// Still the single line written above: neither event went through the link.
	EXPECT_EQ(Lines(elsewhere), std::vector<std::string>{"a player's file"});
	// Opening the dangling link for writing would have created its target.
	EXPECT_FALSE(std::filesystem::exists(dir / "none"));
}

}  // namespace
