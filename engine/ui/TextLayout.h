#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/Rect.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class TextMetrics;

// Where every character of a shown text sits when it is laid out in a box: one layout for the interface's
// sizes and hit tests and for the renderers that draw the text, so a tap lands on what is drawn.
// Positions are from the left of each line; lines are numbered from the top. Long lines break after
// the last space that fits (or mid-word when a line has none), and "\n" always starts a new line.
class TextLayout {
public:
	struct Glyph {
		// Byte offset of the character in the shown text.
		std::size_t offset = 0;
		std::uint32_t codePoint = 0;
		int line = 0;
		float left = 0, right = 0;
		bool space = false;
	};

	// Lays text out at a font size; with wrap and a width above 0, lines break to fit the width.
	static TextLayout Lay(std::string_view shown, float fontSize, bool wrap, float width, const TextMetrics &metrics);

	const std::vector<Glyph> &Glyphs() const { return glyphs; }
	int Lines() const { return static_cast<int>(lineWidths.size()); }
	// The width of a line up to its last character that is not a space.
	float LineWidth(int line) const;
	// The widest line.
	float Width() const;
	// Every line's height together.
	float Height() const { return static_cast<float>(Lines()) * lineHeight; }
	float LineHeight() const { return lineHeight; }
	// Whether a line had to break inside a word (the word is wider than the box).
	bool BrokeWords() const { return brokeWords; }
	// The first line's baseline below the top of the block.
	float Ascent() const { return ascent; }
	// The top of the block in a box (y up) for an alignment.
	float Top(const Rect &box, TextAlignment alignment) const;
	// The left end of a line in a box for an alignment.
	float LineLeft(int line, const Rect &box, TextAlignment alignment) const;

private:
	std::vector<Glyph> glyphs;
	std::vector<float> lineWidths;
	float lineHeight = 0;
	float ascent = 0;
	bool brokeWords = false;
};

}  // namespace Engine
