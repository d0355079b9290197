// The executable's options.
#include "app/PlayOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using App::PlayOptions;

// Clears the message first, so that whatever a test finds in it comes from this call.
std::optional<PlayOptions> Parse(const std::vector<std::string> &args, std::string &error)
{
	error.clear();
	return PlayOptions::Parse(args, error);
}

TEST(PlayOptions, AnOptionTakesItsValueAfterAnEqualsSignOrAsTheNextArgument)
{
	std::string error;
	const auto joined = Parse({"--matches=3", "--mode=endless", "--data-dir=d", "--assets-dir=a", "--frame-time=0.02", "--frames=9"}, error);
	ASSERT_TRUE(joined) << error;
	const auto apart = Parse({"--matches", "3", "--mode", "endless", "--data-dir", "d", "--assets-dir", "a", "--frame-time", "0.02", "--frames", "9"}, error);
	ASSERT_TRUE(apart) << error;
	// Both spellings must give the same options, so one set of checks runs over the two results.
	for (const auto *o : {&*joined, &*apart}) {
		EXPECT_EQ(o->matches, 3);
		EXPECT_EQ(o->mode, Game::GameMode::Endless);
		EXPECT_EQ(o->dataDir, "d");
		EXPECT_EQ(o->assetsDir, "a");
		EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
		EXPECT_EQ(o->frames, 9);
	}
	// A value may itself hold an equals sign; a switch takes none.
	ASSERT_TRUE(Parse({"--data-dir=a=b"}, error));
	// The argument is split at its first equals sign; the rest belongs to the value.
	EXPECT_EQ(Parse({"--data-dir=a=b"}, error)->dataDir, "a=b");
	EXPECT_FALSE(Parse({"--headless=yes"}, error));
	EXPECT_FALSE(Parse({"--verbose=1"}, error));
	EXPECT_TRUE(Parse({"--verbose"}, error)->verbose);
	EXPECT_FALSE(Parse({}, error)->verbose);
	// An equals sign with nothing after it is refused, not read as an empty folder name.
	EXPECT_FALSE(Parse({"--data-dir="}, error));
}

TEST(PlayOptions, TheSeedTakesAll64Bits)
{
	std::string error;
	// The largest value of 64 bits, 2^64 - 1; the first bad value below is one more and must be
	// refused, not wrapped to 0.
	const auto top = Parse({"--seed", "18446744073709551615"}, error);
	ASSERT_TRUE(top) << error;
	EXPECT_EQ(top->seed, 18446744073709551615ull);
	// This is 2^32 + 1, which would come back as 1 if the seed passed through 32 bits.
	EXPECT_EQ(Parse({"--seed=4294967297"}, error)->seed, 4294967297ull);
	for (const char *bad : {"18446744073709551616", "-1", "1.5", ""})
		EXPECT_FALSE(Parse({"--seed", bad}, error)) << bad;
}

TEST(PlayOptions, FrameTimesOutsideTheSaneRangeAreRefusedInOneLine)
{
	std::string error;
	// Values on both sides of the accepted range, plus nan, which compares false with every bound
	// and so slips through a check that only asks whether a value is too small or too large.
	for (const char *bad : {"1e-6", "1e-30", "0", "-0.01", "0.5", "nan", "inf"}) {
		EXPECT_FALSE(Parse({"--frame-time", bad}, error)) << bad;
		// The message has to name the option at fault, so that a user with several options knows
		// which to change.
		EXPECT_NE(error.find("--frame-time"), std::string::npos) << bad;
		EXPECT_EQ(error.find('\n'), std::string::npos) << bad;
	}
	for (const char *good : {"0.001", "0.0166667", "0.1"})
		EXPECT_TRUE(Parse({"--frame-time", good}, error)) << good << ": " << error;
}

TEST(PlayOptions, WindowSizesAndLanguagesAreCheckedAsTheyAreRead)
{
	std::string error;
	const auto phone = Parse({"--window-size", "390x844", "--language=Russian", "--tour", "shots"}, error);
	ASSERT_TRUE(phone) << error;
	EXPECT_EQ(phone->windowWidth, 390);
	EXPECT_EQ(phone->windowHeight, 844);
	EXPECT_EQ(phone->language, "Russian");
	EXPECT_EQ(phone->tour, "shots");
	// Two cases are well formed but out of range, a width of 99 and a height of 8001; the others
	// break the form of two numbers joined by an x.
	for (const char *bad : {"390", "390x", "x844", "99x844", "390x8001", "390*844", "-390x844", "390x844x2"}) {
		EXPECT_FALSE(Parse({"--window-size", bad}, error)) << bad;
		EXPECT_NE(error.find("--window-size"), std::string::npos) << bad;
	}
	// The language is matched by its exact name: neither lower case nor a short code will do.
	for (const char *bad : {"russian", "ru", ""})
		EXPECT_FALSE(Parse({"--language", bad}, error)) << bad;
	EXPECT_FALSE(Parse({"--tour="}, error));
}

TEST(PlayOptions, AWindowKeepsRealTimeUnlessFastPacingIsAsked)
{
	std::string error;
	EXPECT_TRUE(Parse({}, error)->realTime);
	EXPECT_TRUE(Parse({"--pace", "real"}, error)->realTime);
	EXPECT_FALSE(Parse({"--pace=fast"}, error)->realTime);
	// Pace names are case-sensitive too, and an empty value does not fall back to the default.
	for (const char *bad : {"", "slow", "Fast"}) {
		EXPECT_FALSE(Parse({"--pace", bad}, error)) << bad;
		EXPECT_NE(error.find("--pace"), std::string::npos) << bad;
	}
}

TEST(PlayOptions, BadOptionsAreRefusedWithAMessage)
{
	std::string error;
	EXPECT_TRUE(App::PlayOptions::Parse({"--headless", "--frames", "10", "--seed", "3"}, error));
	// One case for each kind of mistake: a missing value, a value that is no number, a number out
	// of range and an unknown option.
	for (const auto &args : std::vector<std::vector<std::string>>{{"--frames"}, {"--frames", "x"}, {"--frame-time", "0"}, {"--bogus"}}) {
		error.clear();
		EXPECT_FALSE(App::PlayOptions::Parse(args, error)) << args[0];
		EXPECT_FALSE(error.empty());
	}
}

TEST(PlayOptions, MatchesModeAndPlayerAreReadAndBadValuesRefused)
{
	std::string error;
	const auto options = App::PlayOptions::Parse({"--headless", "--matches", "30", "--mode", "endless", "--player", "idle", "--seed", "1"}, error);
	ASSERT_TRUE(options) << error;
	EXPECT_EQ(options->matches, 30);
	EXPECT_EQ(options->mode, Game::GameMode::Endless);
	EXPECT_FALSE(options->autoPlayer);
	// With neither count, mode nor player given, a run is one PvE match played by the automatic
	// player.
	const auto defaults = App::PlayOptions::Parse({"--headless"}, error);
	ASSERT_TRUE(defaults);
	EXPECT_EQ(defaults->matches, 1);
	EXPECT_EQ(defaults->mode, Game::GameMode::PvE);
	EXPECT_TRUE(defaults->autoPlayer);
	// The match count must be at least 1, and pvp is refused as a mode here.
	for (const auto &args : std::vector<std::vector<std::string>>{{"--matches", "0"}, {"--matches"}, {"--matches", "x"}, {"--mode", "pvp"}, {"--mode"},
			 {"--player", "robot"}, {"--player"}}) {
		error.clear();
		EXPECT_FALSE(App::PlayOptions::Parse(args, error)) << args[0];
		EXPECT_FALSE(error.empty()) << args[0];
		// The message stays on one line, with no usage text after it.
		EXPECT_EQ(error.find('\n'), std::string::npos);
	}
}

}  // namespace
