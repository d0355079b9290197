/*
 * Checks that a local time survives being written as text and parsed back, and that the engine's
 * clock agrees with the system clock.
 */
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
	// Compares the length alone, 33 characters; the parse below is what checks the content.
	EXPECT_EQ(text.size(), std::string("2026-12-23T09:15:02.1234567+01:00").size());
	const auto back = Engine::LocalDateTime::Parse(text);
	ASSERT_TRUE(back);
	EXPECT_EQ(back->ticks, t.ticks);
	EXPECT_EQ(back->offsetMinutes, 60);
	EXPECT_FALSE(Engine::LocalDateTime::Parse("yesterday"));
	// Tick 0 is the first moment of year 1.
	EXPECT_EQ(Engine::LocalDateTime::Parse("0001-01-01T00:00:00.0000000+00:00")->ticks, 0);
}

TEST(Clock, NowAgreesWithTheUnixEpoch)
{
	Engine::Clock clock;
	const auto now = clock.Now();
	const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
	// Subtracting the epoch moves the count from year 1 to 1970, and UTC ticks keep the local
	// offset out of it. The tolerance of 2 seconds allows for the cut to whole seconds and for the
	// clocks being read one after the other.
	EXPECT_NEAR(static_cast<double>((now.UtcTicks() - Engine::Clock::UnixEpochTicks) / Engine::Clock::TicksPerSecond), static_cast<double>(seconds), 2.0);
}
