#pragma once

#include <string>

namespace Game {

// Opens the game's links (the maker's pages, the store's page of the game) through the platform's
// opener, and only web addresses or the store's own scheme; anything else is refused and logged.
class LinkOpener {
public:
	// The addresses, as settings of the build (record "links").
	struct Links {
		std::string storeLink;
		std::string siteLink;
		std::string privacyLink;
	};

	// The build's links, read once per world from the record "links".
	static const Links &Get();
	// Opens an address when it is safe to hand over; whether it was opened.
	static bool Open(const std::string &address);
	// Whether an address is a web address or one of the store's scheme, with no spaces or control characters.
	static bool IsAllowed(const std::string &address);
};

}  // namespace Game
