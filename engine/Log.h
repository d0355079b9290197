#pragma once

#include <string>
#include <vector>

namespace Engine {

// The debug log: info, warnings and errors, echoed to standard error and capturable by tests.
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
	// Whether entries are kept for Entries() (off by default).
	void SetCapture(bool value) { capture = value; }
	const std::vector<Entry> &Entries() const { return entries; }
	void Clear() { entries.clear(); }
	// How many kept entries contain the text, at the level or above.
	int Count(const std::string &text, Level atLeast = Level::Info) const;

private:
	std::vector<Entry> entries;
	bool echo = true;
	bool capture = false;
};

}  // namespace Engine
