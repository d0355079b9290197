// Input scripts: their lines checked, and a replayed tap that plays.
#include "tests/game/GameWorld.h"
#include "tests/session/SessionRun.h"

#include "content/Economy.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/CharacterInfoWindow.h"
#include "session/GameSession.h"
#include "session/InputScript.h"
#include "shell/LobbyController.h"

#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using GameTest::GameWorld;
using GameTest::TempFolder;
using Sim::GameSession;

TEST(InputScript, BadLinesAreRefusedWithTheirNumber)
{
	struct Case {
		const char *text;
		const char *error;
	};
	const Case cases[] = {{"1 tap 10", "line 1: tap takes X and Y"}, {"# note\n\n2 jump", "line 3: unknown event \"jump\""}, {"x back", "line 1: expected SECONDS"},
		{"2 back\n1 back", "line 2: events must come in time order"}, {"-1 back", "line 1: expected SECONDS"}, {"nan back", "line 1: expected SECONDS"},
		{"1 back now", "line 1: back takes nothing more"}, {"1 tap 1 2 3", "line 1: tap takes X and Y"}, {"1 press 540 900\n2 move -3.5e38 900", "line 2: move at "},
		{"1 tap 10 20000", "X and Y are screen pixels, from -16384 to 16384"},
		// An event beyond an hour of game time would keep the run waiting for a day, or for ever.
		{"1 back\n86400 back", "line 2: an event at 86400 s; events run from 0 to 3600 s"}, {"1e9 tap 1 2", "line 1: an event at 1000000000 s"},
		{"1e15 back", "line 1: an event at 1e+15 s"}, {"1.7976931348623157e308 back", "line 1: an event at 1.797693135e+308 s"},
		{"3600.001 back", "line 1: an event at 3600.001 s"}};
	for (const Case &c : cases) {
		std::string error;
		EXPECT_FALSE(Sim::InputScript::Parse(c.text, error)) << c.text;
		EXPECT_NE(error.find(c.error), std::string::npos) << error;
	}
	std::string error;
	// Covers what must be accepted: a line ending in a carriage return, a last event at exactly
	// 3600 s, and typed text in which a backslash followed by n stands for a line break.
	const auto script = Sim::InputScript::Parse("0.5 tap 540 230\r\n1 type Ann\\nBee\n2 back\n3600 back\n", error);
	ASSERT_TRUE(script) << error;
	ASSERT_EQ(script->Events().size(), 4u);
	EXPECT_EQ(script->Events()[1].text, "Ann\nBee");
	// The end time is that of the last event, since events must come in time order.
	EXPECT_DOUBLE_EQ(script->EndTime(), 3600);
}

// A script file that cannot be read whole is refused with why, never played as an empty script.
TEST(InputScript, AFileThatIsNoScriptIsRefused)
{
	TempFolder folder;
	// A folder with a file's name exists and may even open as a stream on some systems, so
	// checking that the path exists or opens would not be enough.
	std::filesystem::create_directories(folder.path / "folder.txt");
	for (const std::filesystem::path &file : {folder.path / "folder.txt", folder.path / "missing.txt"}) {
		std::string error;
		EXPECT_FALSE(Sim::InputScript::Load(file.string(), error)) << file;
		// Position 0 means the message begins with this text; the reason after the colon is left
		// open because it comes from the failure at hand.
		EXPECT_EQ(error.find("cannot read the script " + file.string() + ": "), 0u) << error;
	}
	// The temporary stream closes at the end of this statement, so the line is on disk before Load
	// reads it.
	std::ofstream(folder.path / "script.txt") << "1 back\n";
	std::string error;
	const auto script = Sim::InputScript::Load((folder.path / "script.txt").string(), error);
	ASSERT_TRUE(script) << error;
	EXPECT_EQ(script->Events().size(), 1u);
}

TEST(InputScript, AReplayedTapOnPlayStartsAMatch)
{
	TempFolder data;
	GameSession::Options options;
	options.player = GameSession::Player::Idle;
	options.pressContinue = false;
	Session run(data.path, 2, options);
	// The play button's centre on the portrait phone screen.
	std::string error;
	auto script = Sim::InputScript::Parse("3 tap 540 230\n", error);
	ASSERT_TRUE(script) << error;
	bool played = false;
	// The limit is 720 ticks, or 12 s at 60 frames a second, which leaves about 9 s after the tap
	// for the match to begin.
	for (int tick = 0; tick < 60 * 12 && !played; ++tick) {
		// The script is fed up to the time the coming frame will reach, and before the tick, so an
		// event is handed to the driver ahead of the frame that covers its time.
		script->Feed(run.driver, run.world->GetTime().time + run.driver.FrameTime());
		run.session.Tick();
		played = run.session.CurrentPhase() == GameSession::Phase::Playing;
	}
	EXPECT_TRUE(played);
	// Shows that the script's only event was used up, so the match did not start ahead of the tap.
	EXPECT_TRUE(script->Done());
}

}  // namespace
