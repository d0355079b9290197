/*
 * Prints an entry to standard error and keeps it for later reading, each under its own switch.
 */
#include "engine/Log.h"

#include <cstdio>

namespace Engine {

void Log::Write(Level level, const std::string &text)
{
	// The insert comes last, so a text held back by echo or level is not marked as printed.
	if (echo && level >= echoLevel && (level == Level::Info || echoed.insert(text).second)) {
		static constexpr const char *prefix[] = {"info", "warning", "error"};
		std::fprintf(stderr, "[%s] %s\n", prefix[static_cast<int>(level)], text.c_str());
	}
	if (capture)
		entries.push_back({level, text});
}

int Log::Count(const std::string &text, Level atLeast) const
{
	int n = 0;
	for (const Entry &e : entries)
		n += e.level >= atLeast && e.text.find(text) != std::string::npos;
	return n;
}

}  // namespace Engine
