#pragma once

#include "engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class FrameDriver;
}

namespace Sim {

// Timed input read from text, replayed through a frame driver, so that a test or a bug report can play a
// session of taps again. One event a line, at game seconds from the start of the run:
//   SECONDS tap X Y | press X Y | move X Y | release X Y   (screen pixels from the bottom left, within
//                                                           MaxCoordinate)
//   SECONDS back                                            (SECONDS from 0 to MaxSeconds)
//   SECONDS type TEXT                                       (the rest of the line; "\n" and "\b" escapes)
// Blank lines and lines starting with '#' are skipped.
class InputScript {
public:
	struct Event {
		enum class Kind { Tap, Press, Move, Release, Back, Type };
		double at = 0;
		Kind kind = Kind::Tap;
		Engine::Vec2 position;
		std::string text;
	};

	// The largest distance in pixels from the screen's corner that a point may have (no screen is larger).
	static constexpr double MaxCoordinate = 16384;
	// The latest time an event may have: an hour of game time, far beyond any session worth replaying;
	// a later one would keep the run waiting for a day or for ever.
	static constexpr double MaxSeconds = 3600;

	// Reads a script; on a bad line, sets error (with the line number) and returns nothing.
	static std::optional<InputScript> Parse(const std::string &text, std::string &error);
	// Reads a script file; on a file that cannot be read whole (missing, a folder) or a bad line, sets
	// error and returns nothing.
	static std::optional<InputScript> Load(const std::string &path, std::string &error);

	// Hands the events due by the given game time to the driver (for the next frame); a tap's release
	// follows one frame later.
	void Feed(Engine::FrameDriver &driver, double now);
	// Whether every event has been handed over.
	bool Done() const { return next >= events.size() && !releaseDue; }
	// The time of the last event.
	double EndTime() const { return events.empty() ? 0 : events.back().at; }
	const std::vector<Event> &Events() const { return events; }

private:
	std::vector<Event> events;
	std::size_t next = 0;
	bool releaseDue = false;
	Engine::Vec2 releaseAt;
};

}  // namespace Sim
