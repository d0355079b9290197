#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

class Font;
class FontStack;

// One alpha page (8 bits per pixel, rows from the top) of a font's glyphs (each from the part of its
// font stack that draws it), rasterised when first asked
// for at the pixel size a text draws at. The page starts small and doubles up to its largest size;
// when even that is full it is cleared and refilled with what is asked for next (Generation counts
// the clears). A renderer prepares a frame's texts first, uploads the page if it changed, then reads
// the glyphs' rectangles.
class FontAtlas {
public:
	// A glyph on the page.
	struct Glyph {
		// Its rectangle on the page, in pixels from the top left (empty for spaces).
		int x = 0, y = 0, width = 0, height = 0;
		// From the pen on the baseline to the rectangle's top left, in pixels at `pixelSize`, y down.
		float offsetX = 0, offsetY = 0;
		// The size it was rasterised at: draw it scaled by (text size / pixelSize).
		float pixelSize = 0;
	};

	explicit FontAtlas(std::shared_ptr<const FontStack> font, int initialSize = 512, int maxSize = 2048);
	// An atlas of a font of one part.
	explicit FontAtlas(std::shared_ptr<const Font> font, int initialSize = 512, int maxSize = 2048);
	// Loads a font file into a new atlas; throws std::runtime_error naming the file when it cannot.
	static std::unique_ptr<FontAtlas> Load(const std::filesystem::path &file, int face = 0);

	const FontStack &GetFont() const { return *font; }
	// The font as the engine's text metrics, to set on a world.
	std::shared_ptr<const FontStack> SharedFont() const { return font; }
	// Draws with another stack from now on: one that keeps this one's parts and adds some (a part that
	// arrived) keeps the page and draws again only what was missing; any other clears the page.
	void SetFont(std::shared_ptr<const FontStack> stack);

	// The size glyphs for a text of this pixel size are rasterised at: sizes close together share one.
	static float RasterSize(float pixelSize);
	// The glyph of a code point for a text of a pixel size, rasterised on first use; null when it cannot
	// fit even an empty page at the largest size.
	const Glyph *Find(std::uint32_t codePoint, float pixelSize);
	// Makes every character of a UTF-8 text resident at a pixel size. False when the page was cleared
	// meanwhile: glyphs found before the call are gone, so prepare the frame's earlier texts again.
	bool Prepare(std::string_view text, float pixelSize);

	int Width() const { return width; }
	int Height() const { return height; }
	const std::vector<std::uint8_t> &Pixels() const { return pixels; }
	// How many times the page was cleared to make room.
	std::uint64_t Generation() const { return generation; }
	// Whether the pixels changed since MarkUploaded; the changed rows are [DirtyTop, DirtyBottom).
	bool Dirty() const { return dirtyTop < dirtyBottom; }
	int DirtyTop() const { return dirtyTop; }
	int DirtyBottom() const { return dirtyBottom; }
	// The rows from the top that the shelves of glyphs take, padding included; those below are empty.
	int UsedRows() const { return shelves.empty() ? 0 : shelves.back().y + shelves.back().height; }
	// Whether the page changed size since MarkUploaded (the texture must be made again, not updated).
	bool Resized() const { return resized; }
	void MarkUploaded();

private:
	struct Shelf {
		int y, height, used;
	};
	bool Place(int w, int h, int &x, int &y);
	bool Grow();
	void Clear();
	void MarkDirty(int top, int bottom);

	std::shared_ptr<const FontStack> font;
	int width, height, maxSize;
	std::vector<std::uint8_t> pixels;
	std::vector<Shelf> shelves;
	std::unordered_map<std::uint64_t, Glyph> glyphs;
	// The keys of the glyphs drawn as the "missing" box, which a part that arrives may draw.
	std::vector<std::uint64_t> missing;
	std::uint64_t generation = 0;
	int dirtyTop = 0, dirtyBottom = 0;
	bool resized = true;
};

}  // namespace Platform
