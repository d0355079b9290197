#pragma once

#include "engine/ui/TextMetrics.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

// One face of a font file held in memory: the engine's text metrics measured from it, and the
// outlines FontAtlas rasterises. Font sizes are em sizes, in whatever unit the caller lays out in.
class Font : public Engine::TextMetrics {
public:
	// Reads a font file (OpenType or TrueType, or face `face` of a collection); throws
	// std::runtime_error naming the file when it is missing or is not a font.
	static std::shared_ptr<const Font> Load(const std::filesystem::path &file, int face = 0);
	// Parses font data already in memory; `name` only labels errors. Throws like Load.
	Font(std::vector<unsigned char> data, int face, const std::string &name);
	~Font() override;
	Font(const Font &) = delete;
	Font &operator=(const Font &) = delete;

	float Advance(std::uint32_t codePoint, float fontSize) const override;
	float Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const override;
	float Ascent(float fontSize) const override;
	float Descent(float fontSize) const override;
	float LineHeight(float fontSize) const override;
	bool Draws(std::uint32_t codePoint) const override { return Has(codePoint); }

	// The glyph that draws a code point; 0 (the font's "missing" box) when the font has none.
	int GlyphIndex(std::uint32_t codePoint) const;
	// Whether the font draws the code point.
	bool Has(std::uint32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
	// Font units to pixels for a font size.
	float Scale(float fontSize) const;

	// A glyph's pixel box at a scale (pixels per font unit), from the pen on the baseline, y down.
	void GlyphBox(int glyph, float scale, int &x0, int &y0, int &x1, int &y1) const;
	// Rasterises a glyph at a scale into alpha pixels: `width` x `height` at `out`, rows `stride` apart.
	void Rasterise(int glyph, float scale, std::uint8_t *out, int width, int height, int stride) const;

private:
	struct Data;
	std::unique_ptr<Data> data;
	// Measured once per code point and pair: looking kerning up in the font's tables is slow.
	mutable std::unordered_map<std::uint32_t, int> glyphs;
	mutable std::unordered_map<std::uint32_t, int> advances;
	mutable std::unordered_map<std::uint64_t, int> kerning;
};

}  // namespace Platform
