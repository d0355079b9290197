/*
 * Turns lines of timed input into a list of events and plays that list into a frame driver. Load
 * hands a file's text to Parse, which stops at the first bad line, so a script is held whole or
 * not at all. Feed walks the list with an index that only moves forward, which works because Parse
 * refuses a time earlier than the one before it. A tap spans two calls of Feed, one for the press
 * and one for the release.
 */
#include "session/InputScript.h"

#include "engine/FileBytes.h"
#include "engine/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Sim {

namespace {
// A backslash before anything but n or b gives that character itself, so a doubled backslash types
// one. A lone backslash at the very end has nothing to escape and is kept.
std::string Unescape(const std::string &text)
{
	std::string out;
	for (std::size_t i = 0; i < text.size(); ++i) {
		if (text[i] == '\\' && i + 1 < text.size()) {
			const char c = text[++i];
			out += c == 'n' ? '\n' : c == 'b' ? '\b' : c;
		} else {
			out += text[i];
		}
	}
	return out;
}

bool Finite(double value)
{
	return std::isfinite(value);
}

// Screen pixels of a point on or near any screen: a point further out is no finger's, and would not
// even fit the float that input carries.
bool OnAScreen(double value)
{
	return std::abs(value) <= InputScript::MaxCoordinate;
}
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string &text, std::string &error)
{
	InputScript script;
	std::istringstream lines(text);
	std::string line;
	int number = 0;
	while (std::getline(lines, line)) {
		++number;
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		const std::size_t first = line.find_first_not_of(" \t");
		if (first == std::string::npos || line[first] == '#')
			continue;
		std::istringstream in(line);
		// The classic locale keeps the decimal point a point, whatever locale the process runs
		// under.
		in.imbue(std::locale::classic());
		Event event;
		std::string kind;
		auto fail = [&](const std::string &why) {
			error = "script line " + std::to_string(number) + ": " + why;
			return std::nullopt;
		};
		if (!(in >> event.at >> kind) || !Finite(event.at) || event.at < 0)
			return fail("expected SECONDS and an event");
		if (event.at > MaxSeconds) {
			std::ostringstream why;
			why.imbue(std::locale::classic());
			// Ten digits, because the default six would print 3600.001 as 3600 and make the
			// refusal look wrong.
			why << std::setprecision(10) << "an event at " << event.at << " s; events run from 0 to " << MaxSeconds << " s of game time";
			return fail(why.str());
		}
		// Equal times pass; Feed hands such events over in the order of their lines.
		if (!script.events.empty() && event.at < script.events.back().at)
			return fail("events must come in time order");
		if (kind == "tap" || kind == "press" || kind == "move" || kind == "release") {
			double x = 0, y = 0;
			std::string rest;
			if (!(in >> x >> y) || !Finite(x) || !Finite(y) || (in >> rest))
				return fail(kind + " takes X and Y");
			if (!OnAScreen(x) || !OnAScreen(y)) {
				std::ostringstream why;
				why.imbue(std::locale::classic());
				why << kind << " at " << x << " " << y << ": X and Y are screen pixels, from " << -MaxCoordinate << " to " << MaxCoordinate;
				return fail(why.str());
			}
			event.position = {static_cast<float>(x), static_cast<float>(y)};
			event.kind = kind == "tap" ? Event::Kind::Tap : kind == "press" ? Event::Kind::Press : kind == "move" ? Event::Kind::Move : Event::Kind::Release;
		} else if (kind == "back") {
			std::string rest;
			if (in >> rest)
				return fail("back takes nothing more");
			event.kind = Event::Kind::Back;
		} else if (kind == "type") {
			std::string rest;
			std::getline(in, rest);
			// Drops just the blank that ends the word "type"; further blanks belong to the text,
			// so two blanks before "hi" type " hi".
			if (!rest.empty() && rest.front() == ' ')
				rest.erase(0, 1);
			event.kind = Event::Kind::Type;
			event.text = Unescape(rest);
		} else {
			return fail("unknown event \"" + kind + "\"");
		}
		script.events.push_back(std::move(event));
	}
	return script;
}

std::optional<InputScript> InputScript::Load(const std::string &path, std::string &error)
{
	const std::optional<std::string> text = Engine::FileBytes::Read(path, error);
	if (!text) {
		error = "cannot read the script " + error;
		return std::nullopt;
	}
	auto script = Parse(*text, error);
	if (!script)
		error = path + ": " + error;
	return script;
}

void InputScript::Feed(Engine::FrameDriver &driver, double now)
{
	// A due release takes the whole call. Two taps at second 1 thus need four calls: press,
	// release, press, release.
	if (releaseDue) {
		driver.Release(releaseAt);
		releaseDue = false;
		return;
	}
	// The small margin lets a clock summed from frame times, standing a rounding error below 1,
	// still hand out an event at 1.
	while (next < events.size() && events[next].at <= now + 1e-9) {
		const Event &event = events[next++];
		switch (event.kind) {
		case Event::Kind::Tap:
			driver.Press(event.position);
			releaseDue = true;
			releaseAt = event.position;
			// The release comes with the next frame; later events wait for it.
			return;
		case Event::Kind::Press: driver.Press(event.position); break;
		case Event::Kind::Move: driver.Move(event.position); break;
		case Event::Kind::Release: driver.Release(event.position); break;
		case Event::Kind::Back: driver.BackKey(); break;
		case Event::Kind::Type: driver.Type(event.text); break;
		}
	}
}

}  // namespace Sim
