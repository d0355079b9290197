#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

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
	if (close == std::string_view::npos)
		return false;
	std::string_view body = s.substr(i + 1, close - i - 1);
	closing = !body.empty() && body.front() == '/';
	if (closing)
		body.remove_prefix(1);
	const std::size_t eq = body.find('=');
	name = body.substr(0, eq);
	value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
	if (closing && eq != std::string_view::npos)
		return false;
	std::string lower(name);
	std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	if (std::find(MarkupTags.begin(), MarkupTags.end(), lower) == MarkupTags.end())
		return false;
	name = lower == "link" ? std::string_view("link") : name;
	if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
		value = value.substr(1, value.size() - 2);
	end = close + 1;
	return true;
}

struct Glyph {
	std::size_t offset;
	int line;
	float left, right;
	bool space;
};

// Lays the shown text out in a rectangle with fixed advances; lines are numbered from the top.
void LayOut(const std::string &shown, float fontSize, bool wrap, float width, std::vector<Glyph> &glyphs, int &lines)
{
	glyphs.clear();
	lines = 1;
	int line = 0;
	float x = 0;
	std::size_t lineStart = 0;
	for (std::size_t i = 0, len = 0; i < shown.size(); i += len) {
		const std::uint32_t cp = Utf8::Decode(shown, i, len);
		if (cp == '\n') {
			++line;
			x = 0;
			lineStart = glyphs.size();
			continue;
		}
		const float advance = fontSize * (Utf8::IsWide(cp) ? Text::WideAdvance : Text::NarrowAdvance);
		if (wrap && width > 0 && x > 0 && x + advance > width && cp != ' ') {
			// Break after the last space of the line, or here when the line has none.
			std::size_t breakAt = glyphs.size();
			for (std::size_t k = glyphs.size(); k > lineStart; --k)
				if (glyphs[k - 1].space) {
					breakAt = k;
					break;
				}
			++line;
			const float shift = breakAt < glyphs.size() ? glyphs[breakAt].left : 0;
			for (std::size_t k = breakAt; k < glyphs.size(); ++k) {
				glyphs[k].line = line;
				glyphs[k].left -= shift;
				glyphs[k].right -= shift;
			}
			x = breakAt < glyphs.size() ? glyphs.back().right : 0;
			lineStart = breakAt;
		}
		glyphs.push_back({i, line, x, x + advance, cp == ' '});
		x += advance;
	}
	lines = line + 1;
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
					if (open)
						links.back().length = display.size() - links.back().begin;
					links.push_back({std::string(value), {}, display.size(), 0});
					open = true;
				} else if (open) {
					links.back().length = display.size() - links.back().begin;
					open = false;
				}
			}
			i = end;
			continue;
		}
		display += s[i];
		++i;
	}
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
	std::vector<Glyph> glyphs;
	int lines = 0;
	LayOut(DisplayText(), static_cast<float>(fontSize), false, 0, glyphs, lines);
	std::vector<float> widths(static_cast<std::size_t>(lines), 0.0f);
	for (const Glyph &g : glyphs)
		widths[static_cast<std::size_t>(g.line)] = g.right;
	const float widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
	return {widest, static_cast<float>(lines) * static_cast<float>(fontSize) * LineHeight};
}

int Text::LinkIndexAt(Vec2 screenPoint) const
{
	if (Links().empty())
		return -1;
	const RectTransform &rect = GetRectTransform();
	Vec2 p;
	if (!rect.ScreenToLocal(screenPoint, p))
		return -1;
	const Rect box = rect.LocalRect();
	std::vector<Glyph> glyphs;
	int lines = 0;
	const float size = static_cast<float>(fontSize);
	LayOut(display, size, wrap, box.width, glyphs, lines);
	const float lineHeight = size * LineHeight;
	const float block = static_cast<float>(lines) * lineHeight;
	const int row = static_cast<int>(alignment) / 3;
	const int column = static_cast<int>(alignment) % 3;
	const float top = row == 0 ? box.YMax() : row == 1 ? box.y + (box.height + block) / 2 : box.y + block;
	if (p.y > top || p.y < top - block)
		return -1;
	const int line = std::min(lines - 1, static_cast<int>(std::floor((top - p.y) / lineHeight)));
	float lineWidth = 0;
	for (const Glyph &g : glyphs)
		if (g.line == line && !g.space)
			lineWidth = std::max(lineWidth, g.right);
	const float left = column == 0 ? box.x : column == 1 ? box.x + (box.width - lineWidth) / 2 : box.XMax() - lineWidth;
	const float x = p.x - left;
	for (const Glyph &g : glyphs) {
		if (g.line != line || x < g.left || x >= g.right)
			continue;
		for (std::size_t k = 0; k < links.size(); ++k)
			if (g.offset >= links[k].begin && g.offset < links[k].begin + links[k].length)
				return static_cast<int>(k);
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
