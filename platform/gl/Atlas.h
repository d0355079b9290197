#pragma once

#include "platform/gl/Pixels.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

// The sprites of the game's texture atlases: pages of straight-alpha RGBA pixels and, for every sprite
// name, its rectangle on a page (and the corner sizes of nine-slice frames). Knows no graphics API, so
// every renderer uploads the same pages.
class Atlas {
public:
	// One page's pixels, rows from the top.
	struct Page {
		std::string name;
		int width = 0, height = 0;
		Pixels rgba;
	};
	// A sprite on a page: pixels from the page's top left; border is left, bottom, right, top.
	struct Frame {
		int page = 0;
		int x = 0, y = 0, width = 0, height = 0;
		bool sliced = false;
		float border[4] = {0, 0, 0, 0};
	};

	// Reads every "<page>.json" with its image in a folder. A missing folder is an empty atlas; a page
	// that cannot be read is logged and skipped, so the sprites it holds draw as plain rectangles.
	static Atlas LoadFolder(const std::filesystem::path &folder, Engine::Log &log);
	// Reads one page from its description and image; false (logged) when either is unusable.
	bool AddPage(const std::filesystem::path &json, Engine::Log &log);
	// Adds a page already in memory and its frames (for tests and generated pages); returns its index.
	int AddPage(Page page, const std::unordered_map<std::string, Frame> &frames);

	// Adds a page of its own with smooth white shapes for sprites without art: a disc for world sprites
	// and a nine-slice rounded panel for interface pictures.
	void AddShapes();
	// The shapes added by AddShapes, or null before.
	const Frame *Disc() const { return disc.width > 0 ? &disc : nullptr; }
	const Frame *Panel() const { return panel.width > 0 ? &panel : nullptr; }

	// The frame of a sprite, or null when no page has it.
	const Frame *Find(const std::string &sprite) const;
	const std::vector<Page> &Pages() const { return pages; }
	// Every sprite name, sorted.
	std::vector<std::string> SpriteNames() const;
	bool Empty() const { return pages.empty(); }

private:
	std::vector<Page> pages;
	std::unordered_map<std::string, Frame> frames;
	Frame disc;
	Frame panel;
};

}  // namespace Platform
