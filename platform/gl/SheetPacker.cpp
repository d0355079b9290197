/*
 * Finds room for a rectangle by trying it at each step of a sheet's skyline, then raises the
 * skyline where it lands. The sheets and their skylines grow together and share one index. Adding
 * tries the open sheets first and starts a new one only when that fails.
 */
#include "platform/gl/SheetPacker.h"

#include <algorithm>

namespace Platform {

bool SheetPacker::Fit(std::size_t sheet, int width, int height, int &bestX, int &bestY) const
{
	const std::vector<Span> &sky = skylines[sheet];
	bool found = false;
	for (std::size_t i = 0; i < sky.size(); ++i) {
		const int x = sky[i].x;
		// Spans are sorted by x, so once one starts too far right, the later ones do too.
		if (x + width > size)
			break;
		// The highest top under the rectangle's width.
		int top = 0;
		for (std::size_t j = i; j < sky.size() && sky[j].x < x + width; ++j)
			top = std::max(top, sky[j].y);
		if (top + height > size)
			continue;
		// With size 100 and spans {0, 30, 40} and {40, 0, 60}, a 50 by 20 rectangle finds top 30
		// at x 0 and top 0 at x 40, so (40, 0) wins.
		if (!found || top < bestY || (top == bestY && x < bestX)) {
			bestX = x;
			bestY = top;
			found = true;
		}
	}
	return found;
}

void SheetPacker::Place(std::size_t sheet, int x, int y, int width, int height)
{
	std::vector<Span> next;
	for (const Span &span : skylines[sheet]) {
		const int end = span.x + span.width;
		if (end <= x || span.x >= x + width) {
			next.push_back(span);
			continue;
		}
		if (span.x < x)
			next.push_back({span.x, span.y, x - span.x});
		if (end > x + width)
			next.push_back({x + width, span.y, end - (x + width)});
	}
	// The new top spans the full width, so gaps beneath it are given up. It is pushed last, hence
	// the sort, which Fit relies on.
	next.push_back({x, y + height, width});
	std::sort(next.begin(), next.end(), [](const Span &a, const Span &b) { return a.x < b.x; });
	skylines[sheet] = std::move(next);
}

bool SheetPacker::TryAdd(int width, int height, SpriteBatch::Placement &placed)
{
	for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
		int x = 0, y = 0;
		if (!skylines[sheet].empty() && Fit(sheet, width, height, x, y)) {
			Place(sheet, x, y, width, height);
			placed = {static_cast<int>(sheet), x, y, size, size};
			return true;
		}
	}
	return false;
}

SpriteBatch::Placement SheetPacker::Add(int width, int height)
{
	if (width > size || height > size) {
		sheets.emplace_back(width, height);
		skylines.emplace_back();
		return {static_cast<int>(sheets.size() - 1), 0, 0, width, height};
	}
	SpriteBatch::Placement placed;
	if (TryAdd(width, height, placed))
		return placed;
	sheets.emplace_back(size, size);
	skylines.push_back({{0, 0, size}});
	TryAdd(width, height, placed);
	return placed;
}

std::vector<SpriteBatch::Placement> SheetPacker::AddTallestFirst(const std::vector<std::pair<int, int>> &sizes)
{
	std::vector<std::size_t> order(sizes.size());
	for (std::size_t i = 0; i < order.size(); ++i)
		order[i] = i;
	// Heights 10, 30, 20 give the order 1, 2, 0; equal heights keep their given order.
	std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });
	std::vector<SpriteBatch::Placement> placed(sizes.size());
	for (const std::size_t i : order)
		placed[i] = Add(sizes[i].first, sizes[i].second);
	return placed;
}

}  // namespace Platform
