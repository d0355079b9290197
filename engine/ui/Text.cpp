/*
 * Turns marked-up text into the characters shown and a list of links, fits it to its rectangle and
 * finds the link under a screen point. Parse strips the tags and records each link as a range of
 * offsets into the display text. Fitted lays out that same text, so LinkIndexAt can compare glyph
 * offsets with link ranges directly. Both results are cached and checked against their inputs on
 * each read.
 */
#include "engine/ui/Text.h"

#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace Engine {

namespace {

constexpr std::array<std::string_view, 7> MarkupTags{"b", "i", "u", "s", "color", "size", "link"};

// Reads a markup tag at s[i] == '<'; false when it is not one of the known tags.
bool ReadTag(std::string_view s, std::size_t i, std::size_t &end, bool &closing, std::string_view &name, std::string_view &value)
{
	const std::size_t close = s.find('>', i);
	// A '<' that is never closed is ordinary text.
	if (close == std::string_view::npos)
		return false;
	std::string_view body = s.substr(i + 1, close - i - 1);
	closing = !body.empty() && body.front() == '/';
	if (closing)
		body.remove_prefix(1);
	// The body size=20 gives the name size and the value 20; without an equals sign the whole body
	// is the name.
	const std::size_t eq = body.find('=');
	name = body.substr(0, eq);
	value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
	if (closing && eq != std::string_view::npos)
		return false;
	std::string lower(name);
	std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	if (std::find(MarkupTags.begin(), MarkupTags.end(), lower) == MarkupTags.end())
		return false;
	// Parse compares the name exactly, so a link tag in any letter case becomes this literal,
	// which outlives the local lower.
	name = lower == "link" ? std::string_view("link") : name;
	// The length check keeps a lone quote from counting as both ends of a pair.
	if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
		value = value.substr(1, value.size() - 2);
	end = close + 1;
	return true;
}

}  // namespace

void Text::Parse() const
{
	if (parsed && parsedRich == richText && parsedFrom == text)
		return;
	parsed = true;
	parsedRich = richText;
	parsedFrom = text;
	display.clear();
	links.clear();
	if (!richText) {
		display = text;
		return;
	}
	const std::string_view s = text;
	bool open = false;
	for (std::size_t i = 0; i < s.size();) {
		std::size_t end = 0;
		bool closing = false;
		std::string_view name, value;
		if (s[i] == '<' && ReadTag(s, i, end, closing, name, value)) {
			if (name == "link") {
				if (!closing) {
					// Links do not nest: a new one ends the one still open.
					if (open)
						links.back().length = display.size() - links.back().begin;
					// The offset counts shown characters only: a link on "here" after "Go " begins
					// at 3 and ends up with length 4.
					links.push_back({std::string(value), {}, display.size(), 0});
					open = true;
				} else if (open) {
					links.back().length = display.size() - links.back().begin;
					open = false;
				}
			}
			// Known tags other than link are dropped from the display text and leave no trace
			// here.
			i = end;
			continue;
		}
		display += s[i];
		++i;
	}
	// A link that is never closed runs to the end of the text.
	if (open)
		links.back().length = display.size() - links.back().begin;
	for (TextLink &link : links)
		link.text = display.substr(link.begin, link.length);
}

const std::string &Text::DisplayText() const
{
	Parse();
	return display;
}

const std::vector<TextLink> &Text::Links() const
{
	Parse();
	return links;
}

Vec2 Text::PreferredSize() const
{
	const TextLayout layout = TextLayout::Lay(DisplayText(), static_cast<float>(fontSize), false, 0, GetWorld().GetTextMetrics());
	return {layout.Width(), layout.Height()};
}

const TextFit &Text::Fitted() const
{
	const Rect box = GetRectTransform().LocalRect();
	const Vec2 size{box.width, box.height};
	const TextMetrics &metrics = GetWorld().GetTextMetrics();
	const std::string &shown = DisplayText();
	// Refits when the text, font size, wrapping, box size or metrics object differs from the last
	// fit.
	if (shown != fittedFrom || fittedSize != static_cast<float>(fontSize) || fittedWrap != wrap || size.x != fittedBox.x || size.y != fittedBox.y ||
		fittedMetrics != &metrics) {
		fitted = TextFit::Fit(shown, static_cast<float>(fontSize), wrap, size, metrics);
		fittedFrom = shown;
		fittedSize = static_cast<float>(fontSize);
		fittedWrap = wrap;
		fittedBox = size;
		fittedMetrics = &metrics;
	}
	return fitted;
}

int Text::LinkIndexAt(Vec2 screenPoint) const
{
	// Links also brings the parse up to date, which the direct reads of links below and in LinkAt
	// rely on.
	if (Links().empty())
		return -1;
	const RectTransform &rect = GetRectTransform();
	Vec2 p;
	if (!rect.ScreenToLocal(screenPoint, p))
		return -1;
	const Rect box = rect.LocalRect();
	const TextLayout &layout = Fitted().layout;
	const float top = layout.Top(box, alignment);
	if (p.y > top || p.y < top - layout.Height())
		return -1;
	const int line = std::min(layout.Lines() - 1, static_cast<int>(std::floor((top - p.y) / layout.LineHeight())));
	const float x = p.x - layout.LineLeft(line, box, alignment);
	for (const TextLayout::Glyph &g : layout.Glyphs()) {
		// The right edge is excluded, so a point where two glyphs meet belongs to one of them.
		if (g.line != line || x < g.left || x >= g.right)
			continue;
		for (std::size_t k = 0; k < links.size(); ++k)
			if (g.offset >= links[k].begin && g.offset < links[k].begin + links[k].length)
				return static_cast<int>(k);
		// The glyph under the point lies in no link, so no other glyph is tried.
		return -1;
	}
	return -1;
}

std::string Text::LinkAt(Vec2 screenPoint) const
{
	const int index = LinkIndexAt(screenPoint);
	return index < 0 ? std::string() : links[static_cast<std::size_t>(index)].id;
}

}  // namespace Engine
