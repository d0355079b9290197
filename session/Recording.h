#pragma once

#include "engine/InputEvent.h"
#include "engine/render/Rect.h"
#include "session/GameSession.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

// A recorded run, as a file a player can send: what it started from (seed, saved data, content, clock,
// session), each frame's real seconds and input, and what it ended with (its match lines and a hash of
// the saved data). The file is one JSON line for the header, one compact line per frame that differs
// from the one before (its input, a new frame time, a new screen, a signal of the page), a line for the
// end and a last line with a checksum over every byte before it.
class Recording {
public:
	static constexpr const char *FormatName = "orbit-runners-recording";
	static constexpr int FormatVersion = 1;
	// The largest recording read (an hour of a browser's frames is a few MB).
	static constexpr std::size_t MaxBytes = std::size_t{64} << 20;
	// The most frames a recording may run (over two weeks at 60 a second), so that a bad end cannot hold
	// a replay for ever.
	static constexpr std::uint64_t MaxFrames = 100000000;

	// The screen's size, density and safe area (none: the whole screen).
	struct Screen {
		int width = 0;
		int height = 0;
		float dpi = 0;
		std::optional<Engine::Rect> safeArea;
		bool operator==(const Screen &) const;
	};

	// A frame that differs from the one before.
	struct Frame {
		std::uint64_t frame = 0;
		// Its real seconds (and those of the frames after it, up to the next listed frame).
		float seconds = 0;
		std::vector<Engine::InputEvent> input;
		std::optional<Screen> screen;
		// What the page told the game before this frame: a name and a value ("pause" 1 or 0, ...).
		std::vector<std::pair<std::string, int>> signals;
	};

	// What the run started from.
	struct Header {
		std::string gameVersion;
		std::string contentHash;
		std::uint64_t seed = 1;
		float frameTime = 1.0f / 60.0f;
		// "session": the session loop played (with these options); "browser": a person in the browser.
		std::string kind = "session";
		GameSession::Options session;
		// The stand-in ad service's behaviour and whether its video showed on the screen.
		std::string ads = "available";
		bool adsOnScreen = false;
		// Whether texts were measured with the game font (a window, a browser) or fixed widths.
		bool fontMetrics = false;
		std::string decimalSeparator = ".";
		// The --language option (empty: none).
		std::string language;
		// Who played, as the match lines say ("perfect", "script", "person", ...).
		std::string playedBy;
		// The local clock at the start: ticks and the offset from UTC in minutes.
		std::int64_t clockTicks = 0;
		int clockOffsetMinutes = 0;
		// The settings file's bytes at the start (none: there was no settings file).
		std::optional<std::string> savedData;
	};

	// A match line and the frame it came on.
	struct MatchLine {
		std::uint64_t frame = 0;
		std::string line;
	};

	// What the run ended with.
	struct End {
		std::uint64_t frames = 0;
		// Whether the run ended with the game's quit (the end of a run; a browser's recording is taken
		// while it plays).
		bool quit = false;
		std::vector<MatchLine> matches;
		std::string savedDataHash;
	};

	Header header;
	std::vector<Frame> frames;
	End end;

	// The file's text, its checksum line last.
	std::string Write() const { return Write(header, frames, end); }
	static std::string Write(const Header &header, const std::vector<Frame> &frames, const End &end);
	// Reads a file's text; on a bad one (not a recording, truncated, edited, another format version, a bad
	// line) sets error to one line naming the problem and returns nothing.
	static std::optional<Recording> Read(const std::string &text, std::string &error);
	// Reads a recording's file (at most MaxBytes), as Read does.
	static std::optional<Recording> ReadFile(const std::filesystem::path &file, std::string &error);
};

}  // namespace Sim
