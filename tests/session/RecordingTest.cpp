/*
 * Checks the text form of a recording in both directions, along with the Base64 coding. A
 * recording is a header line, frame lines, an end line and a checksum line over all the text
 * before it. Awkward() builds one full of values that are hard to keep, which must survive Write
 * and Read unchanged. The refusal cases put text together by hand from HeaderLine(), frame lines
 * and EndLine, and Signed() adds a matching checksum.
 */
#include "session/Recording.h"
#include "session/Base64.h"
#include "session/RunFingerprint.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Sim::Recording;

// A body of lines signed with the checksum line a recording ends with.
std::string Signed(const std::string &body)
{
	// The hash covers the body down to its last line break, so a body must end in one; otherwise
	// the checksum would not stand on a line of its own.
	return body + "{\"checksum\":\"" + Sim::RunFingerprint::Hex(Sim::RunFingerprint::Hash(body)) + "\"}\n";
}

std::string HeaderLine()
{
	// Writing a default recording keeps the header in step with the format. The text is cut just
	// after the first line break, so more lines can be appended directly.
	Recording recording;
	const std::string text = recording.Write();
	return text.substr(0, text.find('\n') + 1);
}

// The end is at frame 100, so a frame numbered 101 is the first that lies beyond it.
constexpr const char *EndLine = "{\"end\":{\"frames\":100,\"quit\":true,\"savedDataHash\":\"none\",\"matches\":[]}}\n";

Recording Awkward()
{
	Recording r;
	r.header.gameVersion = "1.0";
	r.header.contentHash = "00ff00ff00ff00ff";
	// The largest 64-bit value would be rounded if it passed through a double anywhere on the way.
	r.header.seed = std::numeric_limits<std::uint64_t>::max();
	r.header.frameTime = 1.0f / 60.0f;
	r.header.kind = "session";
	r.header.session.mode = Game::GameMode::Endless;
	r.header.session.player = Sim::GameSession::Player::Idle;
	r.header.session.pressContinue = false;
	r.header.session.resultsSeconds = 86400;
	r.header.session.maxMatchFrames = 1234;
	r.header.decimalSeparator = ",";
	r.header.clockTicks = 639338486536940822;
	r.header.clockOffsetMinutes = -210;
	// The length is given because the data holds a zero byte, at which a plain C string would stop
	// after 7 bytes. The 11 bytes are those 7, the three escaped ones and the literal's own
	// closing zero.
	r.header.savedData = std::string("{\"a\":1}\0\xff\n", 11);
	Recording::Frame first;
	first.frame = 1;
	first.seconds = 1.0f / 60.0f;
	first.screen = Recording::Screen{1170, 2532, 460.5f, Engine::Rect{0, 102, 1170, 2289.3f}};
	first.signals = {{"pause", 1}, {"steps", 8}};
	// One third has no exact decimal form, so it reads back equal only if enough digits are
	// written. The text mixes quotes, control characters, a backslash and a letter outside ASCII,
	// which JSON must escape or carry through.
	first.input = {{Engine::InputEvent::Press, 0, {0.1f, 1.0f / 3.0f}, {}}, {Engine::InputEvent::Text, 0, {}, "\"é\b\n\\"}};
	Recording::Frame later;
	// Frame numbers may leave gaps, here 1, 7 and 9; they only have to rise.
	later.frame = 7;
	later.seconds = 0.0123456789f;
	// The last member is optional, and this screen leaves it out where the first frame's gives
	// one.
	later.screen = Recording::Screen{540, 960, 96, std::nullopt};
	later.input = {{Engine::InputEvent::Move, 3, {-16384.5f, 1e-5f}, {}}, {Engine::InputEvent::Release, 3, {7, 8}, {}}, {Engine::InputEvent::Back, 0, {}, {}}};
	Recording::Frame same;
	same.frame = 9;
	// Repeats the seconds of the frame before, so that the shortened form with null is written and
	// read.
	same.seconds = later.seconds;
	same.input = {{Engine::InputEvent::Press, 1, {2, 3}, {}}};
	r.frames = {first, later, same};
	r.end.frames = 20;
	r.end.quit = true;
	r.end.savedDataHash = "0123456789abcdef";
	r.end.matches = {{15, "{\"match\":1,\"score\":407.5,\"killedList\":[\"A\",\"B\"]}"}};
	return r;
}

}  // namespace

// Every value reads back as it was written, floats to the bit, and writing again gives the same text.
TEST(Recording, ReadsBackWhatItWrote)
{
	const Recording written = Awkward();
	const std::string text = written.Write();
	std::string error;
	const std::optional<Recording> read = Recording::Read(text, error);
	ASSERT_TRUE(read) << error;
	EXPECT_EQ(read->header.seed, written.header.seed);
	EXPECT_EQ(read->header.frameTime, written.header.frameTime);
	EXPECT_EQ(read->header.session.mode, Game::GameMode::Endless);
	EXPECT_EQ(read->header.session.player, Sim::GameSession::Player::Idle);
	EXPECT_EQ(read->header.session.maxMatchFrames, 1234u);
	EXPECT_EQ(read->header.clockOffsetMinutes, -210);
	EXPECT_EQ(read->header.savedData, written.header.savedData);
	// Stops here on a different count, because the loop indexes both lists with the same number.
	ASSERT_EQ(read->frames.size(), written.frames.size());
	for (std::size_t i = 0; i < written.frames.size(); ++i) {
		EXPECT_EQ(read->frames[i].frame, written.frames[i].frame);
		EXPECT_EQ(read->frames[i].seconds, written.frames[i].seconds);
		EXPECT_EQ(read->frames[i].input, written.frames[i].input);
		EXPECT_EQ(read->frames[i].screen, written.frames[i].screen);
		EXPECT_EQ(read->frames[i].signals, written.frames[i].signals);
	}
	EXPECT_EQ(read->end.matches[0].line, written.end.matches[0].line);
	// Equal text also covers the fields not compared above, such as the decimal separator and the
	// clock ticks.
	EXPECT_EQ(read->Write(), text);
	// A frame with the seconds of the one before does not repeat them.
	EXPECT_NE(text.find("[9,null,"), std::string::npos);
}

// A signed file with a bad line is refused naming the line and the problem.
TEST(Recording, RefusesBadLines)
{
	const struct {
		const char *name;
		std::string body;
		const char *expected;
	} cases[] = {
		{"no end", HeaderLine() + "[1,null]\n", "line 2 is bad: the end line is missing"},
		{"frames out of order", HeaderLine() + "[5,null]\n[5,null]\n" + EndLine, "line 3 is bad: frame 5 does not come after frame 5"},
		{"frame past the end", HeaderLine() + "[101,null]\n" + EndLine, "frame 101 comes after the end"},
		{"frame zero", HeaderLine() + "[0,null]\n" + EndLine, "frames count from 1"},
		{"unknown event", HeaderLine() + "[1,null,[\"x\",1]]\n" + EndLine, "the unknown kind \"x\""},
		{"finger", HeaderLine() + "[1,null,[\"p\",32,1,1]]\n" + EndLine, "a finger is not a number from 0 to 31"},
		{"press without a place", HeaderLine() + "[1,null,[\"p\",0,1]]\n" + EndLine, "the event \"p\" has 2 values"},
		{"no seconds", HeaderLine() + "[1,0,[\"b\"]]\n" + EndLine, "the frame's seconds is not a number"},
		{"screen", HeaderLine() + "[1,null,[\"s\",0,960,96]]\n" + EndLine, "the screen's width is not a number"},
		{"text", HeaderLine() + "[1,null,[\"t\",5]]\n" + EndLine, "typed text is not a text"},
		{"not JSON", HeaderLine() + "[1,nul\n" + EndLine, "line 2 is bad: not JSON"},
		{"after the end", HeaderLine() + EndLine + "[1,null]\n", "line 3 is bad: a line after the end"},
		{"endless", HeaderLine() + "{\"end\":{\"frames\":100000001,\"quit\":true,\"savedDataHash\":\"none\",\"matches\":[]}}\n", "longer than a recording can be"},
		{"seed", HeaderLine().replace(HeaderLine().find("\"seed\":\"1\""), 10, "\"seed\":\"-1\"") + EndLine, "\"seed\" is not a whole number"},
	};
	for (const auto &c : cases) {
		std::string error;
		EXPECT_FALSE(Recording::Read(Signed(c.body), error)) << c.name;
		EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
	}
}

TEST(Recording, Base64)
{
	// The lengths from 0 to 6 go through each padding: one byte left over ends in "==", two end in
	// "=", and none needs no padding.
	const std::pair<const char *, const char *> known[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
		{"foobar", "Zm9vYmFy"}};
	for (const auto &[bytes, text] : known) {
		EXPECT_EQ(Sim::Base64::Encode(bytes), text);
		EXPECT_EQ(Sim::Base64::Decode(text), std::string(bytes));
	}
	const std::string all = [] {
		std::string s;
		// The counter is an int because an 8-bit one could never reach 256, and the loop would not
		// end.
		for (int i = 0; i < 256; ++i)
			s += static_cast<char>(i);
		return s;
	}();
	EXPECT_EQ(Sim::Base64::Decode(Sim::Base64::Encode(all)), all);
	// Padding that is too short, too long, in front or in the middle is refused, and so is a
	// character outside the alphabet.
	for (const char *bad : {"Zg=", "Z===", "Zm9v!A==", "=Zg=", "Zg==Zm9v", "Zm=v"})
		EXPECT_FALSE(Sim::Base64::Decode(bad)) << bad;
}
