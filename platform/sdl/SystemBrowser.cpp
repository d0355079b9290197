/*
 * Hands addresses to the system through SDL and builds file addresses from local paths.
 */
#include "platform/sdl/SystemBrowser.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdio>

namespace Platform {

bool SystemBrowser::Open(const std::string &address)
{
	if (SDL_OpenURL(address.c_str()) == 0)
		return true;
	std::fprintf(stderr, "orbit_runners: the system could not open %s: %s\n", address.c_str(), SDL_GetError());
	return false;
}

std::string SystemBrowser::FileAddress(const std::filesystem::path &file, const std::string &fragment)
{
	std::string address = "file://";
	// Bytes are read as unsigned because isalnum is undefined for negative values. A space becomes
	// %20, and each byte of a UTF-8 character is escaped separately.
	for (const unsigned char c : std::filesystem::absolute(file).lexically_normal().generic_string()) {
		if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
			address.push_back(static_cast<char>(c));
		} else {
			// Room for the percent sign, two hex digits and the terminating zero.
			char escaped[4];
			std::snprintf(escaped, sizeof escaped, "%%%02X", c);
			address += escaped;
		}
	}
	// Appended as given. A '#' in the path has become %23, so the first '#' starts the fragment.
	if (!fragment.empty())
		address += "#" + fragment;
	return address;
}

}  // namespace Platform
