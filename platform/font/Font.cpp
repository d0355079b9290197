/*
 * Measures and rasterises one face of a font through stb_truetype. Load reads the file and hands
 * its bytes to the constructor, which leaves a readable face or throws. Advances and kerning are
 * kept in font units and multiplied by Scale on each call, so one entry serves every font size.
 * The const queries fill those maps without a lock, so one Font is for one thread at a time.
 */
#include "platform/font/Font.h"

#include "engine/FileBytes.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <optional>
#include <stdexcept>

namespace Platform {

// The parser's info points into bytes, so bytes must stay unchanged for as long as info is used.
struct Font::Data {
	std::vector<unsigned char> bytes;
	stbtt_fontinfo info{};
	float emScale = 0.001f;
	int ascent = 0, descent = 0, lineGap = 0;
};

std::shared_ptr<const Font> Font::Load(const std::filesystem::path &file, int face)
{
	std::string error;
	std::optional<std::vector<unsigned char>> bytes = Engine::FileBytes::ReadBinary(file, error);
	if (!bytes)
		throw std::runtime_error("cannot read font file " + error);
	return std::make_shared<const Font>(std::move(*bytes), face, file.string());
}

Font::Font(std::vector<unsigned char> bytes, int face, const std::string &name) : data(std::make_unique<Data>())
{
	data->bytes = std::move(bytes);
	// Shorter than a font header is not a font (and the parser would read past the end).
	const int faces = data->bytes.size() < 12 ? 0 : stbtt_GetNumberOfFonts(data->bytes.data());
	if (faces <= 0 || face < 0 || face >= faces)
		throw std::runtime_error(name + " is not a font file with a face " + std::to_string(face));
	const int offset = stbtt_GetFontOffsetForIndex(data->bytes.data(), face);
	if (offset < 0 || static_cast<std::size_t>(offset) >= data->bytes.size() || !stbtt_InitFont(&data->info, data->bytes.data(), offset))
		throw std::runtime_error(name + ": face " + std::to_string(face) + " cannot be read");
	// A font size is an em size, as everywhere else.
	data->emScale = stbtt_ScaleForMappingEmToPixels(&data->info, 1.0f);
	if (!(data->emScale > 0))
		throw std::runtime_error(name + ": the font has no units per em");
	stbtt_GetFontVMetrics(&data->info, &data->ascent, &data->descent, &data->lineGap);
}

// Defined here because destroying the unique_ptr needs the complete Data.
Font::~Font() = default;

void Font::GlyphBox(int glyph, float scale, int &x0, int &y0, int &x1, int &y1) const
{
	stbtt_GetGlyphBitmapBox(&data->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
}

// The scale must be the one GlyphBox was asked with, or the glyph does not match width and height.
void Font::Rasterise(int glyph, float scale, std::uint8_t *out, int width, int height, int stride) const
{
	stbtt_MakeGlyphBitmap(&data->info, out, width, height, stride, scale, scale, glyph);
}

float Font::Scale(float fontSize) const
{
	return fontSize * data->emScale;
}

int Font::GlyphIndex(std::uint32_t codePoint) const
{
	// A code point without a glyph is kept too, as 0, so it is not looked up again.
	auto [it, fresh] = glyphs.try_emplace(codePoint, 0);
	if (fresh)
		it->second = codePoint > 0x10FFFF ? 0 : stbtt_FindGlyphIndex(&data->info, static_cast<int>(codePoint));
	return it->second;
}

float Font::Advance(std::uint32_t codePoint, float fontSize) const
{
	auto [it, fresh] = advances.try_emplace(codePoint, 0);
	if (fresh) {
		int advance = 0, bearing = 0;
		// A missing code point gets the advance of glyph 0, the box drawn in its place.
		stbtt_GetGlyphHMetrics(&data->info, GlyphIndex(codePoint), &advance, &bearing);
		it->second = advance;
	}
	return static_cast<float>(it->second) * Scale(fontSize);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const
{
	// The order counts: left 0x41 and right 0x56 make 0x4100000056, and the reverse pair has its
	// own entry.
	const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
	auto [it, fresh] = kerning.try_emplace(key, 0);
	if (fresh) {
		const int a = GlyphIndex(left), b = GlyphIndex(right);
		it->second = a && b ? stbtt_GetGlyphKernAdvance(&data->info, a, b) : 0;
	}
	return static_cast<float>(it->second) * Scale(fontSize);
}

float Font::Ascent(float fontSize) const
{
	return static_cast<float>(data->ascent) * Scale(fontSize);
}

float Font::Descent(float fontSize) const
{
	return static_cast<float>(data->descent) * Scale(fontSize);
}

float Font::LineHeight(float fontSize) const
{
	// Descent is negative below the baseline, so subtracting it adds: 800, -200 and a gap of 90
	// make 1090 units, or 21.8 at size 20 with 1000 units per em.
	return static_cast<float>(data->ascent - data->descent + data->lineGap) * Scale(fontSize);
}

}  // namespace Platform
