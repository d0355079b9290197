/*
 * Turns shown text into positioned glyphs in one pass and answers where its lines sit in a box.
 * Lay decodes UTF-8, moves a pen along each line and, when a glyph crosses the width, carries what
 * follows the line's last space down to a new line. The line widths measured at the end feed
 * Width, Height and the alignment in Top and LineLeft.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace Engine {

TextLayout TextLayout::Lay(std::string_view shown, float fontSize, bool wrap, float width, const TextMetrics &metrics)
{
	TextLayout layout;
	layout.lineHeight = metrics.LineHeight(fontSize);
	layout.ascent = metrics.Ascent(fontSize);
	std::vector<Glyph> &glyphs = layout.glyphs;
	int line = 0;
	float x = 0;
	std::uint32_t previous = 0;
	std::size_t lineStart = 0;
	for (std::size_t i = 0, len = 0; i < shown.size(); i += len) {
		const std::uint32_t cp = Utf8::Decode(shown, i, len);
		if (cp == '\n') {
			++line;
			x = 0;
			previous = 0;
			lineStart = glyphs.size();
			continue;
		}
		float kern = previous ? metrics.Kerning(previous, cp, fontSize) : 0;
		const float advance = metrics.Advance(cp, fontSize);
		// A glyph at the start of a line is placed even when it is wider than the box, and a space
		// may hang past the edge.
		if (wrap && width > 0 && x > 0 && x + kern + advance > width && cp != ' ') {
			// Break after the last space of the line, or here when the line has none.
			std::size_t breakAt = glyphs.size();
			for (std::size_t k = glyphs.size(); k > lineStart; --k)
				if (glyphs[k - 1].space) {
					breakAt = k;
					break;
				}
			++line;
			const bool moved = breakAt < glyphs.size();
			layout.brokeWords = layout.brokeWords || !moved;
			// At width 50 with advances of 10, the e of "ab cdef" would end at 60: c and d shift
			// left by 30 onto the new line and e starts at 20.
			const float shift = moved ? glyphs[breakAt].left : 0;
			for (std::size_t k = breakAt; k < glyphs.size(); ++k) {
				glyphs[k].line = line;
				glyphs[k].left -= shift;
				glyphs[k].right -= shift;
			}
			x = moved ? glyphs.back().right : 0;
			kern = moved ? kern : 0;
			lineStart = breakAt;
		}
		x += kern;
		glyphs.push_back({i, cp, line, x, x + advance, cp == ' '});
		x += advance;
		previous = cp;
	}
	// Empty text still has one line, of width 0.
	layout.lineWidths.assign(static_cast<std::size_t>(line + 1), 0.0f);
	for (const Glyph &g : glyphs)
		if (!g.space)
			layout.lineWidths[static_cast<std::size_t>(g.line)] = std::max(layout.lineWidths[static_cast<std::size_t>(g.line)], g.right);
	return layout;
}

float TextLayout::LineWidth(int line) const
{
	return line >= 0 && line < Lines() ? lineWidths[static_cast<std::size_t>(line)] : 0;
}

float TextLayout::Width() const
{
	return lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
}

float TextLayout::Top(const Rect &box, TextAlignment alignment) const
{
	// With box.y 0, height 100 and a block of 40, the middle row gives 70, leaving 30 above and
	// below.
	const int row = static_cast<int>(alignment) / 3;
	const float block = Height();
	return row == 0 ? box.YMax() : row == 1 ? box.y + (box.height + block) / 2 : box.y + block;
}

float TextLayout::LineLeft(int line, const Rect &box, TextAlignment alignment) const
{
	const int column = static_cast<int>(alignment) % 3;
	const float w = LineWidth(line);
	return column == 0 ? box.x : column == 1 ? box.x + (box.width - w) / 2 : box.XMax() - w;
}

}  // namespace Engine
