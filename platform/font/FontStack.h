#pragma once

#include "engine/ui/TextMetrics.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

class Font;

// A font in parts, each character drawn and measured by the first part that has it, and the lines
// spaced by the first part's metrics: the game font is a base (Latin, what a first visit shows) and an
// extra part (Cyrillic, the CJK scripts, the rest), which a browser fetches after the start. A stack is
// never changed: a part that arrives makes a new stack, which set on a world (and a font atlas) makes
// every text measure again. A part still on its way can be announced with the code points it will draw,
// so that a text field takes them meanwhile.
class FontStack : public Engine::TextMetrics {
public:
	// A run of code points, first to last.
	using Run = std::pair<std::uint32_t, std::uint32_t>;
	// Which part draws a code point and with which glyph of it.
	struct Glyph {
		const Font *font;
		int part;
		int index;
	};

	// The game font's files in its fonts folder: the base, the extra part and the list of the code points
	// only the extra part draws (JSON: {"codePoints": [[first, last], ...]}).
	static constexpr const char *BaseFile = "GameFont.otf";
	static constexpr const char *ExtraFile = "GameFontExtra.otf";
	static constexpr const char *ExtraListingFile = "GameFontExtra.json";

	// A stack of one part.
	explicit FontStack(std::shared_ptr<const Font> base);
	// Loads the game font from its fonts folder: the base with the extra part when `withExtra` and the file
	// is there, else with the extra part awaited (the code points of its list; none when the list cannot
	// be read, which `log` is told). Throws std::runtime_error naming the file when the base or a present
	// part cannot be read.
	static std::shared_ptr<const FontStack> LoadGame(const std::filesystem::path &folder, Engine::Log &log, bool withExtra = true);
	// This stack with the game font's extra part from the fonts folder loaded below its parts (throws as
	// LoadGame); the awaited code points are drawn now, or never.
	std::shared_ptr<const FontStack> WithExtra(const std::filesystem::path &folder) const;
	// This stack with one more part below the others, and nothing awaited.
	std::shared_ptr<const FontStack> With(std::shared_ptr<const Font> part) const;
	// This stack with a part on its way that will draw these runs of code points (in order, apart).
	std::shared_ptr<const FontStack> Awaiting(std::vector<Run> runs) const;

	// The parts, the base first.
	const std::vector<std::shared_ptr<const Font>> &Parts() const { return parts; }
	// Whether a part is still on its way.
	bool Awaits() const { return !awaited.empty(); }
	// Whether the UTF-8 text has a character that only the part on its way will draw.
	bool AwaitedFor(std::string_view text) const;
	// The part and glyph that draw a code point: the first part that has it, else the base's "missing" box.
	Glyph Find(std::uint32_t codePoint) const;

	float Advance(std::uint32_t codePoint, float fontSize) const override;
	// Kerning within a part: a pair drawn by two parts kerns as the later one kerns it when it has both
	// characters (the game font's extra part holds the base's characters that kern with its own), else
	// sits apart by their advances.
	float Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const override;
	float Ascent(float fontSize) const override;
	float Descent(float fontSize) const override;
	float LineHeight(float fontSize) const override;
	// A part draws it, or the part on its way will.
	bool Draws(std::uint32_t codePoint) const override;

private:
	// Whether one of the awaited runs holds the code point.
	bool IsAwaited(std::uint32_t codePoint) const;

	std::vector<std::shared_ptr<const Font>> parts;
	// Sorted runs the part on its way will draw.
	std::vector<Run> awaited;
};

}  // namespace Platform
