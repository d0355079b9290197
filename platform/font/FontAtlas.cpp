/*
 * Packs glyph bitmaps onto one page, in shelves from the top down. Find rounds the size, looks the
 * glyph up and on a miss has Place make room, then rasterises into the page and marks the rows
 * dirty. Place may grow the page, which keeps each glyph's pixel position, or clear it, which ends
 * every pointer Find gave out and raises the generation. Dirty rows gather until MarkUploaded.
 */
#include "platform/font/FontAtlas.h"

#include "engine/ui/Utf8.h"
#include "platform/font/Font.h"
#include "platform/font/FontStack.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Platform {

namespace {

// Empty pixels kept around each glyph so filtering never picks up a neighbour.
constexpr int Padding = 1;
constexpr float SmallestSize = 4;
// Find's key has 16 bits for the size, so this bound must stay below 65536.
constexpr float LargestSize = 512;

}  // namespace

// A null font is passed on as a null stack, so that the other constructor reports it.
FontAtlas::FontAtlas(std::shared_ptr<const Font> f, int initialSize, int largest)
	: FontAtlas(f ? std::make_shared<FontStack>(std::move(f)) : nullptr, initialSize, largest)
{
}

FontAtlas::FontAtlas(std::shared_ptr<const FontStack> f, int initialSize, int largest)
	: font(std::move(f)),
	  width(std::max(64, initialSize)),
	  height(width),
	  maxSize(std::max(width, largest)),
	  pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0)
{
	if (!font)
		throw std::invalid_argument("a font atlas needs a font");
	// The whole page starts dirty, so that the first upload sends all of it.
	dirtyBottom = height;
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path &file, int face)
{
	return std::make_unique<FontAtlas>(Font::Load(file, face));
}

void FontAtlas::SetFont(std::shared_ptr<const FontStack> stack)
{
	if (!stack)
		throw std::invalid_argument("a font atlas needs a font");
	const auto &before = font->Parts(), &after = stack->Parts();
	// The old parts must come first and in the same order: a stack takes the first part that has a
	// glyph, so what they drew is still drawn by them.
	const bool kept = after.size() >= before.size() && std::equal(before.begin(), before.end(), after.begin());
	// This may free the old stack that before refers into, so kept is worked out first.
	font = std::move(stack);
	if (!kept) {
		Clear();
		return;
	}
	// What was drawn stays; the boxes may be drawn by the new parts now (their pixels stay unused on the page).
	for (const std::uint64_t key : missing)
		glyphs.erase(key);
	missing.clear();
}

float FontAtlas::RasterSize(float pixelSize)
{
	const float size = std::clamp(std::isfinite(pixelSize) ? pixelSize : SmallestSize, SmallestSize, LargestSize);
	// Whole pixels up to 32, even pixels up to 64, then steps of 5 percent (scaling a bitmap by up
	// to 3 percent does not show, and a growing number or a pulsing title reuses its glyphs).
	if (size <= 32)
		return std::round(size);
	if (size <= 64)
		return 2 * std::round(size / 2);
	const float step = std::log(1.05f);
	// Size 100 is 9.15 steps above 64, so it rounds to 9 steps and gives 99. The top step would be
	// 522, hence the min.
	return std::min(LargestSize, std::round(64 * std::exp(std::round(std::log(size / 64) / step) * step)));
}

const FontAtlas::Glyph *FontAtlas::Find(std::uint32_t codePoint, float pixelSize)
{
	const float size = RasterSize(pixelSize);
	// The size is a whole number by now: 'A' (0x41) at 20 pixels has the key 0x410014.
	const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(size);
	if (auto it = glyphs.find(key); it != glyphs.end())
		return &it->second;

	const FontStack::Glyph found = font->Find(codePoint);
	const Font &part = *found.font;
	const int index = found.index;
	const float scale = part.Scale(size);
	int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
	part.GlyphBox(index, scale, x0, y0, x1, y1);
	Glyph glyph;
	glyph.pixelSize = size;
	glyph.offsetX = static_cast<float>(x0);
	glyph.offsetY = static_cast<float>(y0);
	const int w = std::max(0, x1 - x0), h = std::max(0, y1 - y0);
	if (w > 0 && h > 0) {
		int x = 0, y = 0;
		// On failure nothing is stored, so the next call for this glyph tries again.
		if (!Place(w, h, x, y))
			return nullptr;
		// The index is worked out after Place, which may have changed both the width and the pixel
		// buffer.
		part.Rasterise(index, scale, &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)], w, h, width);
		glyph.x = x;
		glyph.y = y;
		glyph.width = w;
		glyph.height = h;
		MarkDirty(y, y + h);
	}
	// Noted after Place, since a clear in there empties this list.
	if (index == 0)
		missing.push_back(key);
	// Glyphs without pixels are stored too. The pointer outlives later insertions, but not a Clear
	// or a SetFont that erases its key.
	return &glyphs.emplace(key, glyph).first->second;
}

bool FontAtlas::Prepare(std::string_view text, float pixelSize)
{
	const std::uint64_t before = generation;
	for (std::size_t i = 0, len = 0; i < text.size(); i += len) {
		const std::uint32_t cp = Engine::Utf8::Decode(text, i, len);
		if (cp != '\n')
			Find(cp, pixelSize);
	}
	// A clear midway also drops the characters this very text had placed before it.
	return generation == before;
}

bool FontAtlas::Place(int w, int h, int &x, int &y)
{
	const int pw = w + 2 * Padding, ph = h + 2 * Padding;
	if (pw > maxSize || ph > maxSize)
		return false;
	for (int attempt = 0;; ++attempt) {
		// The lowest shelf that is tall enough without wasting much, else a new shelf below the last.
		Shelf *best = nullptr;
		// For a padded height of 20, shelves from 20 to 27 rows will do, and the lowest of them
		// wins.
		for (Shelf &shelf : shelves)
			if (shelf.height >= ph && shelf.height <= ph + ph / 4 + 2 && shelf.used + pw <= width && (!best || shelf.height < best->height))
				best = &shelf;
		const int bottom = UsedRows();
		if (!best && bottom + ph <= height && pw <= width) {
			shelves.push_back({bottom, ph, 0});
			best = &shelves.back();
		}
		if (best) {
			x = best->used + Padding;
			y = best->y + Padding;
			best->used += pw;
			return true;
		}
		// With the page at its largest, clearing empties the shelves and the next attempt starts
		// again at the top. The test below ends the loop if an empty page did not take the glyph
		// either.
		if (!Grow()) {
			if (attempt > 0 && shelves.empty())
				return false;
			Clear();
		}
	}
}

bool FontAtlas::Grow()
{
	if (width >= maxSize && height >= maxSize)
		return false;
	// Wider first, then taller; what is on the page keeps its place.
	const int newWidth = width <= height && width < maxSize ? width * 2 : width;
	// The height grows only when the width did not: 512x512 becomes 1024x512, then 1024x1024.
	const int newHeight = newWidth == width ? std::min(maxSize, height * 2) : height;
	std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight), 0);
	// Copied row by row because the rows are longer now, while each glyph keeps its x and y.
	for (int row = 0; row < height; ++row)
		std::memcpy(&grown[static_cast<std::size_t>(row) * static_cast<std::size_t>(newWidth)], &pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
			static_cast<std::size_t>(width));
	pixels.swap(grown);
	width = newWidth;
	height = newHeight;
	resized = true;
	MarkDirty(0, height);
	return true;
}

void FontAtlas::Clear()
{
	// Callers compare this number to learn that their glyphs are gone. The page keeps its size.
	++generation;
	glyphs.clear();
	missing.clear();
	shelves.clear();
	std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
	MarkDirty(0, height);
}

void FontAtlas::MarkDirty(int top, int bottom)
{
	// An empty range is replaced, not widened: after an upload, rows 100 to 120 give [100, 120)
	// and not [0, 120). Adding 40 to 60 then gives [40, 120), with the rows between included.
	if (dirtyTop >= dirtyBottom) {
		dirtyTop = top;
		dirtyBottom = bottom;
		return;
	}
	dirtyTop = std::min(dirtyTop, top);
	dirtyBottom = std::max(dirtyBottom, bottom);
}

void FontAtlas::MarkUploaded()
{
	dirtyTop = dirtyBottom = 0;
	resized = false;
}

}  // namespace Platform
