/*
 * Checks the services a run rests on: clock, random numbers, log, resource loading, simulated
 * pointer input and option parsing. Each test builds its own objects, so none depends on another's
 * state. Where a failure should be reported, the test checks the message as well as the returned
 * value.
 */
#include "app/PlayOptions.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

TEST(Clock, RoundTripFormHasSevenFractionDigitsAndTheOffset)
{
	Engine::LocalDateTime t;
	// 2026-12-23 09:15:02.1234567 at +01:00.
	t.ticks = 639021357021234567;
	t.offsetMinutes = 60;
	const std::string text = t.ToRoundTripString();
	// Only the length is compared here, 19 characters of date and time, 8 of fraction and 6 of
	// offset; the parse below checks the value.
	EXPECT_EQ(text.size(), std::string("2026-12-23T09:15:02.1234567+01:00").size());
	const auto back = Engine::LocalDateTime::Parse(text);
	ASSERT_TRUE(back);
	EXPECT_EQ(back->ticks, t.ticks);
	EXPECT_EQ(back->offsetMinutes, 60);
	EXPECT_FALSE(Engine::LocalDateTime::Parse("yesterday"));
	// Ticks count from the first midnight of year 1, in units of the seventh fraction digit, 100
	// ns.
	EXPECT_EQ(Engine::LocalDateTime::Parse("0001-01-01T00:00:00.0000000+00:00")->ticks, 0);
}

TEST(Clock, NowAgreesWithTheUnixEpoch)
{
	Engine::Clock clock;
	const auto now = clock.Now();
	const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
	// The two clocks are read one after the other and cut to whole seconds, so a difference of a
	// second is no failure.
	EXPECT_NEAR(static_cast<double>((now.UtcTicks() - Engine::Clock::UnixEpochTicks) / Engine::Clock::TicksPerSecond), static_cast<double>(seconds), 2.0);
}

TEST(Random, SameSeedSameDrawsWithinTheirBounds)
{
	Engine::Random a(7), b(7);
	// The integer range leaves out its upper bound, so 2 is the highest draw from 0 to 3 and has
	// to turn up at least once.
	bool sawTop = false;
	for (int i = 0; i < 2000; ++i) {
		const int n = a.Range(0, 3);
		EXPECT_EQ(n, b.Range(0, 3));
		EXPECT_GE(n, 0);
		EXPECT_LT(n, 3);
		const float f = a.Range(1.0f, 2.0f);
		EXPECT_EQ(f, b.Range(1.0f, 2.0f));
		EXPECT_GE(f, 1.0f);
		EXPECT_LE(f, 2.0f);
		sawTop |= n == 2;
		EXPECT_LE(a.InsideUnitSphere().Length(), 1.0f);
		// Drawn only to keep b in step with a; without it the next round would compare different
		// places in the sequence.
		b.InsideUnitSphere();
	}
	EXPECT_TRUE(sawTop);
	EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, EveryBitOfTheSeedCounts)
{
	// Eight draws serve as a seed's fingerprint: two seeds count as different when any of the
	// eight differs.
	auto draws = [](std::uint64_t seed) {
		Engine::Random r(seed);
		std::vector<int> out;
		for (int i = 0; i < 8; ++i)
			out.push_back(r.Range(0, 1 << 30));
		return out;
	};
	// Seeds that agree in their low or their folded 32 bits play different runs.
	const std::uint64_t seeds[] = {0, 1, 4294967296ull, 4294967297ull, 0x8000000000000000ull, 0xffffffffffffffffull, 0xffffffff00000000ull};
	for (std::size_t i = 0; i < std::size(seeds); ++i)
		for (std::size_t j = i + 1; j < std::size(seeds); ++j)
			EXPECT_NE(draws(seeds[i]), draws(seeds[j])) << seeds[i] << " and " << seeds[j];
}

TEST(Log, WarningsAndErrorsByDefaultEachSaidOnceAndEveryEntryKept)
{
	Engine::Log log;
	log.SetCapture(true);
	testing::internal::CaptureStderr();
	log.Info("a detail");
	log.Error("cannot save");
	log.Error("cannot save");
	log.Warning("odd value");
	log.Error("another problem");
	// The info entry lies below the default echo level, and the repeated error is printed only the
	// first time.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] cannot save\n[warning] odd value\n[error] another problem\n");
	EXPECT_EQ(log.Count("cannot save"), 2) << "the log keeps every entry";

	log.SetEchoLevel(Engine::Log::Level::Info);
	testing::internal::CaptureStderr();
	log.Info("a detail");
	log.Info("a detail");
	log.Error("cannot save");
	// Info entries are echoed at every repeat, while the error stays silent because it was already
	// printed before the level changed.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] a detail\n[info] a detail\n");
}

TEST(Resources, MissingAndEscapingPathsAreLoggedAndYieldNothing)
{
	const auto root = std::filesystem::temp_directory_path() / "orbit-resources-test";
	std::filesystem::create_directories(root / "records");
	std::ofstream(root / "records" / "cfg.json") << R"({"a": 1})";
	// An unclosed brace, so that the file exists but does not parse.
	std::ofstream(root / "records" / "broken.json") << "{";
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Engine::Resources resources(root, log);
	EXPECT_EQ((*resources.LoadJson("records/cfg"))["a"], 1);
	EXPECT_FALSE(resources.LoadJson("records/missing"));
	EXPECT_FALSE(resources.LoadJson("records/broken"));
	// A path that climbs out of the root with dots yields nothing.
	EXPECT_FALSE(resources.LoadText("../etc/passwd"));
	EXPECT_FALSE(resources.FindTemplate("Nope"));
	EXPECT_EQ(log.Count("missing"), 1);
	EXPECT_EQ(log.Count("not valid JSON: records/broken"), 1);
	EXPECT_EQ(log.Count("Template not found: Nope"), 1);
	std::filesystem::remove_all(root);
}

TEST(HeadlessDriver, TapIsDownOneFrameAndUpTheNext)
{
	Engine::World world;
	Platform::HeadlessDriver driver(world);
	// The tap is only queued here; the following steps play it out as one frame down and one frame
	// up.
	driver.Tap({100, 200});
	driver.Step();
	EXPECT_TRUE(world.GetInput().PointerDown());
	EXPECT_TRUE(world.GetInput().PointerHeld());
	driver.Step();
	EXPECT_TRUE(world.GetInput().PointerUp());
	EXPECT_FALSE(world.GetInput().PointerHeld());
	driver.Step();
	EXPECT_FALSE(world.GetInput().PointerUp());
	EXPECT_EQ(world.GetInput().TouchCount(), 0);

	driver.Hold({1, 1}, 0.5);
	int held = 0;
	for (int i = 0; i < 40; ++i) {
		driver.Step();
		held += world.GetInput().PointerHeld();
	}
	// Half a second gives 30 held frames, so a step lasts 1/60 s; the other 10 of the 40 show that
	// the hold ends by itself.
	EXPECT_EQ(held, 30);
}

TEST(PlayOptions, BadOptionsAreRefusedWithAMessage)
{
	std::string error;
	EXPECT_TRUE(App::PlayOptions::Parse({"--headless", "--frames", "10", "--seed", "3"}, error));
	for (const auto &args : std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "x"}, {"--frame-time", "0"}, {"--bogus"}}) {
		// Cleared so that a message left by the previous case cannot satisfy the check.
		error.clear();
		EXPECT_FALSE(App::PlayOptions::Parse(args, error)) << args[0];
		EXPECT_FALSE(error.empty());
	}
}
