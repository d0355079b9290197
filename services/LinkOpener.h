#pragma once

#include <string>

namespace Game {

// Opens the game's links (the pages about the game and its privacy, the store's page of the game)
// through the platform's opener, and only web addresses, the store's own scheme or a page shipped with
// the game; anything else is refused and logged. A shipped page is named by its file name ("about.html",
// "privacy.html#ru"): the opener finds it beside the game (the site's folder in a browser, the assets'
// Pages folder on a desktop).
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
	// Whether an address is a web address, one of the store's scheme or a shipped page, with no spaces or
	// control characters.
	static bool IsAllowed(const std::string &address);
	// Whether an address names a page shipped with the game: a file name of letters, digits, "-" and "_"
	// ending in ".html", maybe followed by "#" and such a word.
	static bool IsShippedPage(const std::string &address);
	// The folder, below the assets, of the pages shipped with the game.
	static constexpr const char *PagesFolder = "Pages";
};

}  // namespace Game
