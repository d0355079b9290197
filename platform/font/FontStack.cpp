/*
 * Answers text metrics from several fonts, the base first: each code point belongs to the first
 * part that has a glyph for it. With and Awaiting change a copy, so whoever holds the old stack
 * sees no change. LoadGame either adds the extra part or reads from a JSON list which code points
 * that part would draw. Draws counts those as drawn, and AwaitedFor tells which texts still wait
 * for them.
 */
#include "platform/font/FontStack.h"

#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/ui/Utf8.h"
#include "platform/font/Font.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

constexpr std::uint32_t LastCodePoint = 0x10FFFF;
// A list larger than this is not the game's (its own is a few KB).
constexpr std::uintmax_t MaxListingBytes = std::uintmax_t{1} << 20;

// The runs of a list of the code points a part draws, in order and apart; throws std::runtime_error when
// it is not such a list.
std::vector<FontStack::Run> ReadRuns(const std::filesystem::path &file)
{
	std::string error;
	const std::optional<std::string> text = Engine::FileBytes::Read(file, error, MaxListingBytes);
	if (!text)
		throw std::runtime_error("cannot read " + error);
	// Parsing without exceptions turns bad JSON into a value that is no object, so it ends in the
	// same error as a missing list.
	const nlohmann::ordered_json listing = nlohmann::ordered_json::parse(*text, nullptr, false);
	const auto list = listing.is_object() ? listing.find("codePoints") : listing.end();
	if (list == listing.end() || !list->is_array())
		throw std::runtime_error(file.string() + " holds no \"codePoints\" list");
	std::vector<FontStack::Run> runs;
	for (const nlohmann::ordered_json &run : *list) {
		const bool pair = run.is_array() && run.size() == 2 && run[0].is_number_unsigned() && run[1].is_number_unsigned();
		// An entry that is no pair becomes 1 to 0, which the first > last test below refuses.
		// Reading 64 bits keeps a huge number from wrapping into range.
		const std::uint64_t first = pair ? run[0].get<std::uint64_t>() : 1, last = pair ? run[1].get<std::uint64_t>() : 0;
		// IsAwaited's binary search relies on this order. After [65, 90], a run from 90 is refused
		// and one from 91 is taken.
		if (first > last || last > LastCodePoint || (!runs.empty() && first <= runs.back().second))
			throw std::runtime_error(
				file.string() + ": entry " + std::to_string(runs.size()) + " of \"codePoints\" is not a run [first, last] of code points after the one before");
		runs.emplace_back(static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last));
	}
	return runs;
}

}  // namespace

FontStack::FontStack(std::shared_ptr<const Font> base)
{
	// The base must exist, as Find and the line metrics use the front part unchecked.
	if (!base)
		throw std::invalid_argument("a font stack needs a base");
	parts.push_back(std::move(base));
}

// An unreadable base throws, and so does an extra file that is there but cannot be loaded. An
// unreadable list only logs a warning and leaves nothing awaited.
std::shared_ptr<const FontStack> FontStack::LoadGame(const std::filesystem::path &folder, Engine::Log &log, bool withExtra)
{
	auto base = std::make_shared<FontStack>(Font::Load(folder / BaseFile));
	std::error_code error;
	// With the error code, a failed file check gives false and does not throw.
	if (withExtra && std::filesystem::is_regular_file(folder / ExtraFile, error))
		return base->WithExtra(folder);
	std::vector<Run> runs;
	try {
		runs = ReadRuns(folder / ExtraListingFile);
	} catch (const std::exception &e) {
		log.Warning(std::string("The font's extra part is not there, and what it draws is not known: ") + e.what());
	}
	return base->Awaiting(std::move(runs));
}

std::shared_ptr<const FontStack> FontStack::WithExtra(const std::filesystem::path &folder) const
{
	return With(Font::Load(folder / ExtraFile));
}

std::shared_ptr<const FontStack> FontStack::With(std::shared_ptr<const Font> part) const
{
	if (!part)
		throw std::invalid_argument("a font stack's part needs a font");
	// The copy shares the fonts themselves, and with them the measurements they keep.
	auto stack = std::make_shared<FontStack>(*this);
	// Added at the end, so that earlier parts keep their characters and FontAtlas::SetFont can
	// keep its page.
	stack->parts.push_back(std::move(part));
	// Once a part is added nothing is awaited, even code points it turns out not to draw.
	stack->awaited.clear();
	return stack;
}

std::shared_ptr<const FontStack> FontStack::Awaiting(std::vector<Run> runs) const
{
	auto stack = std::make_shared<FontStack>(*this);
	stack->awaited = std::move(runs);
	return stack;
}

FontStack::Glyph FontStack::Find(std::uint32_t codePoint) const
{
	for (std::size_t i = 0; i < parts.size(); ++i)
		if (const int index = parts[i]->GlyphIndex(codePoint); index != 0)
			return {parts[i].get(), static_cast<int>(i), index};
	// No part has the code point: the base's glyph 0, its missing box, stands in.
	return {parts.front().get(), 0, 0};
}

float FontStack::Advance(std::uint32_t codePoint, float fontSize) const
{
	return Find(codePoint).font->Advance(codePoint, fontSize);
}

float FontStack::Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const
{
	const Glyph a = Find(left), b = Find(right);
	if (a.part == b.part)
		return a.font->Kerning(left, right, fontSize);
	// Kerning holds only within one font. The earlier part lacks the character that fell to the
	// later one, so of the two only the later can have both.
	const Font &later = *parts[static_cast<std::size_t>(std::max(a.part, b.part))];
	return later.Has(left) && later.Has(right) ? later.Kerning(left, right, fontSize) : 0;
}

float FontStack::Ascent(float fontSize) const
{
	// Line metrics come from the base alone, so lines keep their height when a part is added.
	return parts.front()->Ascent(fontSize);
}

float FontStack::Descent(float fontSize) const
{
	return parts.front()->Descent(fontSize);
}

float FontStack::LineHeight(float fontSize) const
{
	return parts.front()->LineHeight(fontSize);
}

bool FontStack::Draws(std::uint32_t codePoint) const
{
	// True for an awaited code point as well, although Find still gives the missing box for it.
	return Find(codePoint).index != 0 || IsAwaited(codePoint);
}

bool FontStack::AwaitedFor(std::string_view text) const
{
	// A character counts only if no part draws it now and the list promises it. One that is simply
	// unknown does not.
	for (std::size_t i = 0, length = 0; i < text.size(); i += length)
		if (const std::uint32_t cp = Engine::Utf8::Decode(text, i, length); Find(cp).index == 0 && IsAwaited(cp))
			return true;
	return false;
}

bool FontStack::IsAwaited(std::uint32_t codePoint) const
{
	// The first run that ends at or past the code point holds it if it starts at or before it.
	const auto run = std::lower_bound(awaited.begin(), awaited.end(), codePoint, [](const Run &r, std::uint32_t cp) { return r.second < cp; });
	// With runs [65, 90] and [97, 122], 95 finds the second, which starts after it, so it is not
	// awaited.
	return run != awaited.end() && run->first <= codePoint;
}

}  // namespace Platform
