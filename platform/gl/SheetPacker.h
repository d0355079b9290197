#pragma once

#include "platform/gl/SpriteBatch.h"

#include <utility>
#include <vector>

namespace Platform {

// Packs rectangles (atlas pages, the glyph page) onto as few square sheets as hold them: each goes to the
// lowest spot of a sheet's skyline where it fits, on the first sheet with room. A rectangle larger than
// a sheet gets a sheet of its own size.
class SheetPacker {
public:
	explicit SheetPacker(int sheetSize) : size(sheetSize > 0 ? sheetSize : 1) {}

	// Places a rectangle, opening a sheet when no open one has room.
	SpriteBatch::Placement Add(int width, int height);
	// Places rectangles (width, height) tallest first, the order that leaves the least room unused;
	// returns their placements in the order given.
	std::vector<SpriteBatch::Placement> AddTallestFirst(const std::vector<std::pair<int, int>> &sizes);
	// Places a rectangle on an open sheet only; false when none has room.
	bool TryAdd(int width, int height, SpriteBatch::Placement &placed);
	// Every sheet's width and height.
	const std::vector<std::pair<int, int>> &Sheets() const { return sheets; }

private:
	// A sheet's skyline: spans of the top edge of what is placed, left to right.
	struct Span {
		int x, y, width;
	};
	bool Fit(std::size_t sheet, int width, int height, int &x, int &y) const;
	void Place(std::size_t sheet, int x, int y, int width, int height);

	int size;
	std::vector<std::pair<int, int>> sheets;
	// Per sheet; empty for a sheet of its own size, which is full.
	std::vector<std::vector<Span>> skylines;
};

}  // namespace Platform
