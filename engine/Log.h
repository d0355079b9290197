#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace Engine {

// The debug log: info, warnings and errors, echoed to standard error and capturable by tests. Only
// warnings and errors are echoed unless told otherwise, and a warning or an error that was echoed
// once is not echoed again (a failing save retried every match says so once).
class Log {
public:
	enum class Level { Info, Warning, Error };
	struct Entry {
		Level level;
		std::string text;
	};

	void Info(const std::string &text) { Write(Level::Info, text); }
	void Warning(const std::string &text) { Write(Level::Warning, text); }
	void Error(const std::string &text) { Write(Level::Error, text); }
	void Write(Level level, const std::string &text);

	// Whether entries are printed to standard error (on by default).
	void SetEcho(bool value) { echo = value; }
	// The lowest level printed (warnings by default; Info prints the whole debug log).
	void SetEchoLevel(Level lowest) { echoLevel = lowest; }
	// Whether entries are kept for Entries() (off by default).
	void SetCapture(bool value) { capture = value; }
	const std::vector<Entry> &Entries() const { return entries; }
	void Clear() { entries.clear(); }
	// How many kept entries contain the text, at the level or above.
	int Count(const std::string &text, Level atLeast = Level::Info) const;

private:
	std::vector<Entry> entries;
	// Warnings and errors already printed.
	std::unordered_set<std::string> echoed;
	Level echoLevel = Level::Warning;
	bool echo = true;
	bool capture = false;
};

}  // namespace Engine
