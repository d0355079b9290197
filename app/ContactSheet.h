#pragma once

#include <filesystem>
#include <string>

namespace App {

// Draws every sprite of the atlases (characters and their looks, flags, hazards, planets, icons and the
// windows' nine-slice frames) on one sheet, page by page, each named under its picture, through the
// game's GL renderer, and writes it as a PNG.
class ContactSheet {
public:
	// Writes the sheet of the atlases in assets to file; false with a reason when it cannot (no display,
	// no atlases, the file not writable).
	static bool Write(const std::filesystem::path &assets, const std::filesystem::path &file, std::string &error);
};

}  // namespace App
