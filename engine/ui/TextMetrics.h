#pragma once

#include <cstdint>

namespace Engine {

// How wide characters are and how far apart lines sit, at a font size (all in the caller's units:
// reference units for layout, pixels for a renderer). A frontend with a real font sets one on the
// world; without it the world measures with FixedTextMetrics.
class TextMetrics {
public:
	virtual ~TextMetrics() = default;
	// How far the pen moves past a code point.
	virtual float Advance(std::uint32_t codePoint, float fontSize) const = 0;
	// The extra space between two code points that follow each other (negative pulls them together).
	virtual float Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const = 0;
	// Height of the font above its baseline.
	virtual float Ascent(float fontSize) const = 0;
	// Depth of the font below its baseline (a negative number).
	virtual float Descent(float fontSize) const = 0;
	// The distance from one baseline to the next.
	virtual float LineHeight(float fontSize) const = 0;
	// Whether the font draws the code point (not as its "missing" box); metrics without a font draw all.
	virtual bool Draws(std::uint32_t) const { return true; }
};

}  // namespace Engine
