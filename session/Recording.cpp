/*
 * Writes a run as lines of JSON and reads it back: a header, one array per frame given, an object
 * that ends the run, and a checksum over all the bytes before it. Write and Read mirror each
 * other, down to the running frame time that lets a frame leave its seconds out. Read settles the
 * header's format, the checksum and the version before it takes in the body. The helpers below
 * throw Bad at the first value that does not fit, and Read turns that into an error naming the
 * line, so a caller gets a complete recording or none.
 */
#include "session/Recording.h"

#include "autoplay/Skill.h"
#include "data/GameMode.h"
#include "engine/FileBytes.h"
#include "session/Base64.h"
#include "session/RunFingerprint.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Sim {

using Json = nlohmann::ordered_json;

namespace {
// Write puts this key on the last line and Read looks for it there.
constexpr const char *ChecksumKey = "checksum";
// What a frame's line may hold: fingers, positions (screen pixels, a little past any screen), text.
constexpr int MaxFinger = 31;
constexpr double MaxCoordinate = 1e6;
// Counted in bytes, not characters. The message in ReadFrame spells the number out, so the two
// change together.
constexpr std::size_t MaxText = 4096;
constexpr int MaxScreenSide = 65536;

// A float written so that it reads back as the same float.
std::string Number(float value)
{
	// Nine significant digits are enough to tell any two floats apart: 0.1f is written as
	// 0.100000001 and reads back as the same value. The longest result, with sign, point and
	// exponent, fits well within 32 bytes.
	char text[32];
	std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
	return text;
}

// These letters are the file format: ReadFrame matches on the same ones, and a changed letter
// makes existing recordings unreadable. The "?" is for a value outside the cases, and ReadFrame
// refuses it as an unknown kind.
const char *EventCode(Engine::InputEvent::Kind kind)
{
	switch (kind) {
	case Engine::InputEvent::Press: return "p";
	case Engine::InputEvent::Move: return "m";
	case Engine::InputEvent::Release: return "r";
	case Engine::InputEvent::Back: return "b";
	case Engine::InputEvent::Text: return "t";
	}
	return "?";
}

// Builds the line by hand so that floats go through Number. Frame 12 with unchanged seconds and
// finger 0 pressing at 100, 200 becomes [12,null,["p",0,100,200]]. Signals come first, then the
// screen, then the input, so order is kept within each group but not between them.
std::string FrameLine(const Recording::Frame &frame, bool newSeconds)
{
	std::string line = "[" + std::to_string(frame.frame) + "," + (newSeconds ? Number(frame.seconds) : "null");
	for (const auto &[name, value] : frame.signals)
		line += ",[\"!\"," + Json(name).dump() + "," + std::to_string(value) + "]";
	if (const auto &s = frame.screen) {
		line += ",[\"s\"," + std::to_string(s->width) + "," + std::to_string(s->height) + "," + Number(s->dpi);
		// The four values of the safe area are written together or not at all; ReadFrame tells the
		// two forms apart by the item's length, 8 or 4.
		if (const auto &a = s->safeArea)
			line += "," + Number(a->x) + "," + Number(a->y) + "," + Number(a->width) + "," + Number(a->height);
		line += "]";
	}
	for (const Engine::InputEvent &e : frame.input) {
		line += ",[\"" + std::string(EventCode(e.kind)) + "\"";
		// Typed bytes that are not valid UTF-8 are replaced, because dump would otherwise throw on
		// them.
		if (e.kind == Engine::InputEvent::Text)
			line += "," + Json(e.text).dump(-1, ' ', false, Json::error_handler_t::replace);
		else if (e.kind != Engine::InputEvent::Back)
			line += "," + std::to_string(e.finger) + "," + Number(e.position.x) + "," + Number(e.position.y);
		line += "]";
	}
	return line + "]\n";
}

// A failure to read a recording, with the line it is on.
struct Bad {
	// Holds the reason alone; Recording::Read counts the lines and puts the number in front when
	// it catches this.
	std::string message;
};

// The check comes first because at would throw the library's own exception, which Read does not
// catch. The reference points into the given object and lives no longer than it.
const Json &Member(const Json &object, const char *key)
{
	if (!object.is_object() || !object.contains(key))
		throw Bad{std::string("\"") + key + "\" is missing"};
	return object.at(key);
}

std::string Text(const Json &object, const char *key)
{
	const Json &value = Member(object, key);
	if (!value.is_string())
		throw Bad{std::string("\"") + key + "\" is not a text"};
	return value.get<std::string>();
}

bool Flag(const Json &object, const char *key)
{
	const Json &value = Member(object, key);
	if (!value.is_boolean())
		throw Bad{std::string("\"") + key + "\" is not true or false"};
	return value.get<bool>();
}

// Both ends of the range are allowed. The test asks whether the value lies inside and negates
// that, so a NaN, for which every comparison is false, would be refused as well.
double Real(const Json &value, const char *what, double low, double high)
{
	if (!value.is_number() || !(value.get<double>() >= low && value.get<double>() <= high)) {
		char range[64];
		std::snprintf(range, sizeof range, " is not a number from %g to %g", low, high);
		throw Bad{what + std::string(range)};
	}
	return value.get<double>();
}

// The parser marks a number as unsigned when it is written without sign, point or exponent, so -1
// and 2.0 are both refused.
std::uint64_t Whole(const Json &value, const char *what)
{
	if (!value.is_number_unsigned())
		throw Bad{std::string(what) + " is not a whole number of 0 or more"};
	return value.get<std::uint64_t>();
}

// A whole number kept as decimal text (it may need all 64 bits, more than a script's numbers hold).
template <class T>
T WholeText(const Json &object, const char *key)
{
	// from_chars skips no blanks and accepts no plus sign, and the end check refuses trailing
	// characters such as the x in "12x". A number too large for T is reported as a problem instead
	// of wrapping, and a minus is taken only when T is signed.
	const std::string text = Text(object, key);
	T value{};
	const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
	if (problem != std::errc() || end != text.data() + text.size())
		throw Bad{std::string("\"") + key + "\" is not a whole number"};
	return value;
}

float Coordinate(const Json &value)
{
	return static_cast<float>(Real(value, "a position", -MaxCoordinate, MaxCoordinate));
}

// Reads one frame on its own. What depends on earlier lines, the rising frame numbers and the
// seconds behind a null, is left to Read.
Recording::Frame ReadFrame(const Json &line)
{
	if (!line.is_array() || line.size() < 2)
		throw Bad{"a frame is not [frame, seconds, ...]"};
	Recording::Frame frame;
	frame.frame = Whole(line[0], "the frame number");
	// Zero is kept free for Read, which starts its last frame number there so that frame 1 passes
	// as the first.
	if (frame.frame == 0)
		throw Bad{"frames count from 1"};
	if (!line[1].is_null())
		frame.seconds = static_cast<float>(Real(line[1], "the frame's seconds", 1e-6, 1));
	for (std::size_t i = 2; i < line.size(); ++i) {
		const Json &item = line[i];
		if (!item.is_array() || item.empty() || !item[0].is_string())
			throw Bad{"an event is not [\"code\", ...]"};
		const std::string code = item[0].get<std::string>();
		// The expected size includes the code, while the message counts the values after it:
		// ["p",0,10] has size 3 where 4 is needed and is reported as having 2 values.
		auto size = [&](std::size_t n) {
			if (item.size() != n)
				throw Bad{"the event \"" + code + "\" has " + std::to_string(item.size() - 1) + " values"};
		};
		if (code == "!") {
			size(3);
			if (!item[1].is_string() || !item[2].is_number_integer())
				throw Bad{"a signal is not [\"!\", name, whole number]"};
			frame.signals.emplace_back(item[1].get<std::string>(), item[2].get<int>());
		} else if (code == "s") {
			if (item.size() != 4 && item.size() != 8)
				throw Bad{"a screen is not [\"s\", width, height, dpi(, safe area x, y, width, height)]"};
			Recording::Screen screen;
			screen.width = static_cast<int>(Real(item[1], "the screen's width", 1, MaxScreenSide));
			screen.height = static_cast<int>(Real(item[2], "the screen's height", 1, MaxScreenSide));
			screen.dpi = static_cast<float>(Real(item[3], "the screen's dpi", 1e-3, 1e5));
			if (item.size() == 8)
				screen.safeArea = Engine::Rect{Coordinate(item[4]), Coordinate(item[5]), Coordinate(item[6]), Coordinate(item[7])};
			frame.screen = screen;
		} else if (code == "b") {
			size(1);
			frame.input.push_back({Engine::InputEvent::Back, 0, {}, {}});
		} else if (code == "t") {
			size(2);
			if (!item[1].is_string() || item[1].get<std::string>().size() > MaxText)
				throw Bad{"typed text is not a text of at most 4096 bytes"};
			frame.input.push_back({Engine::InputEvent::Text, 0, {}, item[1].get<std::string>()});
		} else if (code == "p" || code == "m" || code == "r") {
			size(4);
			// The condition above has narrowed the code to three letters, so the last branch can
			// only be "r".
			const auto kind = code == "p" ? Engine::InputEvent::Press : code == "m" ? Engine::InputEvent::Move : Engine::InputEvent::Release;
			const int finger = static_cast<int>(Real(item[1], "a finger", 0, MaxFinger));
			frame.input.push_back({kind, finger, {Coordinate(item[2]), Coordinate(item[3])}, {}});
		} else {
			throw Bad{"an event of the unknown kind \"" + code + "\""};
		}
	}
	return frame;
}

// Options not written here come back from ReadSession at their defaults, a menuPause of 0.4 for
// instance. The skill is stored by name alone and rebuilt from its preset. A new option that
// should survive a recording has to be added in both functions.
Json SessionJson(const GameSession::Options &session)
{
	Json json;
	json["mode"] = GameSession::ModeName(session.mode);
	json["player"] = session.player == GameSession::Player::Auto ? "auto" : "idle";
	json["skill"] = session.skill.name;
	json["seed"] = std::to_string(session.seed);
	json["pressContinue"] = session.pressContinue;
	json["resultsSeconds"] = session.resultsSeconds;
	json["maxMatchFrames"] = session.maxMatchFrames;
	return json;
}

// The default-constructed options are filled key by key, and a missing key is refused, not
// defaulted. Names of modes and skills must be ones that ModeOfOption and Skill::Preset know.
GameSession::Options ReadSession(const Json &json)
{
	GameSession::Options session;
	const std::optional<Game::GameMode> mode = Game::ModeOfOption(Text(json, "mode"));
	if (!mode)
		throw Bad{"the session's mode is not one of the game's"};
	session.mode = *mode;
	const std::string player = Text(json, "player");
	if (player != "auto" && player != "idle")
		throw Bad{"the session's player is not auto or idle"};
	session.player = player == "auto" ? GameSession::Player::Auto : GameSession::Player::Idle;
	const std::optional<Skill> skill = Skill::Preset(Text(json, "skill"));
	if (!skill)
		throw Bad{"the session's skill is not one of the automatic player's"};
	session.skill = *skill;
	session.seed = WholeText<std::uint64_t>(json, "seed");
	session.pressContinue = Flag(json, "pressContinue");
	session.resultsSeconds = Real(Member(json, "resultsSeconds"), "the results' seconds", 0, 1e7);
	session.maxMatchFrames = Whole(Member(json, "maxMatchFrames"), "the match's frame limit");
	return session;
}

// Format and version are not looked at here, as Read checks both before calling this.
Recording::Header ReadHeader(const Json &json)
{
	Recording::Header header;
	header.gameVersion = Text(json, "game");
	header.contentHash = Text(json, "content");
	header.seed = WholeText<std::uint64_t>(json, "seed");
	header.frameTime = static_cast<float>(Real(Member(json, "frameTime"), "the frame time", 1e-4, 1));
	header.kind = Text(json, "kind");
	// A browser run has no session object, and its header.session stays at the defaults.
	if (header.kind == "session")
		header.session = ReadSession(Member(json, "session"));
	else if (header.kind != "browser")
		throw Bad{"the run's kind is not session or browser"};
	header.ads = Text(json, "ads");
	header.adsOnScreen = Flag(json, "adsOnScreen");
	header.fontMetrics = Flag(json, "font");
	header.decimalSeparator = Text(json, "decimalSeparator");
	header.language = Text(json, "language");
	header.playedBy = Text(json, "playedBy");
	const Json &clock = Member(json, "clock");
	header.clockTicks = WholeText<std::int64_t>(clock, "ticks");
	// One day either way, in minutes.
	header.clockOffsetMinutes = static_cast<int>(Real(Member(clock, "offsetMinutes"), "the clock's offset", -1440, 1440));
	const Json &saved = Member(json, "savedData");
	// Null means the run had no saved data. The key itself must still be there, since Member
	// refuses its absence.
	if (!saved.is_null()) {
		if (!saved.is_string())
			throw Bad{"\"savedData\" is not a text"};
		header.savedData = Base64::Decode(saved.get<std::string>());
		if (!header.savedData)
			throw Bad{"\"savedData\" is not base64"};
	}
	return header;
}

// Reads the object that closes the run. The matches keep the order in which they were written.
Recording::End ReadEnd(const Json &json)
{
	Recording::End end;
	end.frames = Whole(Member(json, "frames"), "the frames");
	// The count is bounded here because it is a bare number in the file, not tied to how many
	// frame lines there are.
	if (end.frames > Recording::MaxFrames)
		throw Bad{"the run is longer than a recording can be (" + std::to_string(Recording::MaxFrames) + " frames)"};
	end.quit = Flag(json, "quit");
	end.savedDataHash = Text(json, "savedDataHash");
	const Json &matches = Member(json, "matches");
	if (!matches.is_array())
		throw Bad{"\"matches\" is not a list"};
	for (const Json &match : matches) {
		const Json &line = Member(match, "line");
		if (!line.is_object())
			throw Bad{"a match line is not an object"};
		// The line was embedded as an object and is turned back into compact text. ordered_json
		// keeps the keys in the order they were written; a sorting JSON type would change the
		// text.
		end.matches.push_back({Whole(Member(match, "frame"), "a match's frame"), line.dump()});
	}
	return end;
}
}  // namespace

// Floats are compared exactly, and a safe area present on one side alone counts as a difference.
bool Recording::Screen::operator==(const Screen &other) const
{
	return width == other.width && height == other.height && dpi == other.dpi && safeArea == other.safeArea;
}

// Builds the text from top to bottom, with the checksum last because it covers everything before
// it.
std::string Recording::Write(const Header &header, const std::vector<Frame> &frames, const End &end)
{
	Json head;
	head["format"] = FormatName;
	head["version"] = FormatVersion;
	head["game"] = header.gameVersion;
	head["content"] = header.contentHash;
	// The seed and the clock's ticks go out as decimal text, the form WholeText reads.
	head["seed"] = std::to_string(header.seed);
	// Widening the float to a double is exact, so ReadHeader's cast gives the same float back. The
	// first frame's seconds are compared with this value.
	head["frameTime"] = header.frameTime;
	head["kind"] = header.kind;
	if (header.kind == "session")
		head["session"] = SessionJson(header.session);
	head["ads"] = header.ads;
	head["adsOnScreen"] = header.adsOnScreen;
	head["font"] = header.fontMetrics;
	head["decimalSeparator"] = header.decimalSeparator;
	head["language"] = header.language;
	head["playedBy"] = header.playedBy;
	head["clock"] = {{"ticks", std::to_string(header.clockTicks)}, {"offsetMinutes", header.clockOffsetMinutes}};
	head["savedData"] = header.savedData ? Json(Base64::Encode(*header.savedData)) : Json(nullptr);
	std::string text = head.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

	// Seconds are written where they differ from the frame before, starting from the header's
	// frame time. With a frame time of 0.02, frames of 0.02, 0.02, 0.05 and 0.05 get null, null, a
	// number and null. Read keeps the same running value, and the two must stay in step.
	float seconds = header.frameTime;
	for (const Frame &frame : frames) {
		text += FrameLine(frame, frame.seconds != seconds);
		seconds = frame.seconds;
	}

	Json matches = Json::array();
	// The match line is parsed so that it lands in the file as an object, not as quoted text;
	// ReadEnd insists on an object.
	for (const MatchLine &match : end.matches)
		matches.push_back({{"frame", match.frame}, {"line", Json::parse(match.line, nullptr, false)}});
	Json tail;
	tail["end"] = {{"frames", end.frames}, {"quit", end.quit}, {"savedDataHash", end.savedDataHash}, {"matches", matches}};
	text += tail.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
	// The hash is taken before this line is appended and includes the line break that ends the
	// run's closing object.
	text += Json{{ChecksumKey, RunFingerprint::Hex(RunFingerprint::Hash(text))}}.dump() + "\n";
	return text;
}

// The checks go from the broadest to the finest, so the error names the most basic trouble: not a
// recording, cut short, changed, another version, and then a bad line.
std::optional<Recording> Recording::Read(const std::string &text, std::string &error)
{
	// The header first: a file that does not start as a recording is not one, whatever else it holds.
	const std::size_t firstEnd = text.find('\n');
	// The false makes parse return a discarded value instead of throwing. Without any line break
	// the whole text is taken as the first line.
	const Json head = Json::parse(text.substr(0, firstEnd), nullptr, false);
	if (head.is_discarded() || !head.is_object() || !head.contains("format") || head["format"] != FormatName) {
		error = "not a recording of this game (its first line is not a recording's header)";
		return std::nullopt;
	}
	// The last line holds the checksum of every byte before it: without it the file was cut short.
	const std::size_t lastStart = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
	// The search starts before the final line break to find the one ahead of the last line. In
	// "A\nB\n", of 4 bytes, it starts at index 2, finds the break at 1, and the last line begins
	// at 2. A text of one line, or one not ending in a line break, yields null and is reported as
	// truncated.
	const Json last = text.empty() || text.back() != '\n' || lastStart == std::string::npos ? Json() : Json::parse(text.substr(lastStart + 1), nullptr, false);
	if (last.is_discarded() || !last.is_object() || !last.contains(ChecksumKey) || !last[ChecksumKey].is_string()) {
		error = "the recording is truncated (its checksum line at the end is missing)";
		return std::nullopt;
	}
	// The length lastStart + 1 takes in the line break before the checksum line, the same bytes
	// that Write hashed.
	if (last[ChecksumKey].get<std::string>() != RunFingerprint::Hex(RunFingerprint::Hash(std::string_view(text).substr(0, lastStart + 1)))) {
		error = "the recording was changed after it was written (its checksum does not match)";
		return std::nullopt;
	}
	if (!head.contains("version") || head["version"] != FormatVersion) {
		error = "the recording is of format version " + (head.contains("version") ? head["version"].dump() : std::string("(none)")) + "; this game reads version " +
			std::to_string(FormatVersion);
		return std::nullopt;
	}

	Recording recording;
	std::size_t lineNumber = 1;
	try {
		recording.header = ReadHeader(head);
		std::size_t at = firstEnd + 1;
		bool ended = false;
		float seconds = recording.header.frameTime;
		std::uint64_t lastFrame = 0;
		// Stops short of the checksum line. Each line in this range ends in a line break, so the
		// find below succeeds. If the header is followed directly by the checksum, the loop does
		// not run and the missing end is reported.
		while (at < lastStart + 1) {
			++lineNumber;
			const std::size_t lineEnd = text.find('\n', at);
			const Json line = Json::parse(text.substr(at, lineEnd - at), nullptr, false);
			at = lineEnd + 1;
			if (line.is_discarded())
				throw Bad{"not JSON"};
			if (ended)
				throw Bad{"a line after the end"};
			// An object is the end line; whatever else is valid JSON goes to ReadFrame, which
			// refuses what is not an array.
			if (line.is_object()) {
				recording.end = ReadEnd(Member(line, "end"));
				ended = true;
				continue;
			}
			Frame frame = ReadFrame(line);
			// Numbers must rise but may skip: 3 followed by 7 is fine, while 7 followed by 7 is
			// refused.
			if (frame.frame <= lastFrame)
				throw Bad{"frame " + std::to_string(frame.frame) + " does not come after frame " + std::to_string(lastFrame)};
			// Resolves the null to the last seconds seen, or to the header's frame time if none
			// came yet. ReadFrame has already made sure that line[1] exists.
			if (line[1].is_null())
				frame.seconds = seconds;
			seconds = frame.seconds;
			lastFrame = frame.frame;
			recording.frames.push_back(std::move(frame));
		}
		if (!ended)
			throw Bad{"the end line is missing"};
		// The run may be longer than its last frame line, so an end of 100 after frame 90 is
		// accepted, but not an end of 80.
		if (lastFrame > recording.end.frames)
			throw Bad{"frame " + std::to_string(lastFrame) + " comes after the end"};
	} catch (const Bad &bad) {
		error = "the recording's line " + std::to_string(lineNumber) + " is bad: " + bad.message;
		return std::nullopt;
	}
	return recording;
}

// Read knows nothing of the file, so its errors get the path put in front here.
std::optional<Recording> Recording::ReadFile(const std::filesystem::path &file, std::string &error)
{
	const std::optional<std::string> text = Engine::FileBytes::Read(file, error, MaxBytes);
	if (!text) {
		error = "cannot read " + error;
		return std::nullopt;
	}
	std::optional<Recording> recording = Read(*text, error);
	if (!recording)
		error = file.string() + ": " + error;
	return recording;
}

}  // namespace Sim
