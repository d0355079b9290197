#include "engine/ui/TextFit.h"

#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";
// Rounding of the metrics must not make an exact fit fail.
constexpr float Slack = 0.5f;

bool Fits(const TextLayout &layout, Vec2 box)
{
	if (layout.BrokeWords())
		return false;
	if (box.x > 0 && layout.Width() > box.x + Slack)
		return false;
	return box.y <= 0 || layout.Lines() <= 1 || layout.Height() <= box.y + Slack;
}

}  // namespace

TextFit TextFit::Fit(std::string_view shown, float fontSize, bool wrap, Vec2 box, const TextMetrics &metrics)
{
	TextFit fit;
	fit.shown = std::string(shown);
	fit.fontSize = fontSize;
	fit.layout = TextLayout::Lay(shown, fontSize, wrap, box.x, metrics);
	fit.fits = Fits(fit.layout, box);
	if (fit.fits || fontSize <= 0)
		return fit;

	// Shrink: one line straight to its box's width, wrapped text in small steps.
	const float smallest = fontSize * MinShare;
	float size = fontSize;
	while (!fit.fits && size > smallest) {
		const float width = fit.layout.Width();
		const bool oneLine = !wrap && fit.layout.Lines() == 1 && box.x > 0 && width > 0;
		size = std::max(smallest, oneLine ? size * std::min(0.98f, box.x / width) : size * 0.92f);
		fit.layout = TextLayout::Lay(shown, size, wrap, box.x, metrics);
		fit.fits = Fits(fit.layout, box);
	}
	fit.fontSize = size;
	if (fit.fits)
		return fit;

	// Cut at the smallest size: the longest start of the text that fits with the ellipsis.
	const std::vector<TextLayout::Glyph> glyphs = fit.layout.Glyphs();
	const auto start = [&](std::size_t kept) {
		std::string text(shown.substr(0, kept < glyphs.size() ? glyphs[kept].offset : shown.size()));
		while (!text.empty() && text.back() == ' ')
			text.pop_back();
		return text + std::string(Ellipsis);
	};
	std::size_t low = 0, high = glyphs.empty() ? 0 : glyphs.size() - 1;
	while (low < high) {
		const std::size_t mid = (low + high + 1) / 2;
		if (Fits(TextLayout::Lay(start(mid), size, wrap, box.x, metrics), box))
			low = mid;
		else
			high = mid - 1;
	}
	fit.shown = start(low);
	fit.cut = true;
	fit.layout = TextLayout::Lay(fit.shown, size, wrap, box.x, metrics);
	fit.fits = Fits(fit.layout, box);
	return fit;
}

}  // namespace Engine
