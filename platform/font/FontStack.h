#pragma once

#include "engine/ui/TextMetrics.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

class Font;

// A font in parts, each character drawn and measured by the first part that has it, and the lines
// spaced by the first part's metrics: the game font is a base (Latin, Cyrillic, symbols) and a CJK part,
// which a browser fetches after the start. A stack is never changed: a part that arrives makes a new
// stack, which set on a world (and a font atlas) makes every text measure again. A part still on its way
// can be announced with the code points it will draw, so that a text field takes them meanwhile.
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

	// The game font's files in its fonts folder: the base, the CJK part and the list of the code points
	// the CJK part draws (JSON: {"codePoints": [[first, last], ...]}).
	static constexpr const char *BaseFile = "GameFont.otf";
	static constexpr const char *CjkFile = "GameFontCJK.otf";
	static constexpr const char *CjkListingFile = "GameFontCJK.json";

	// A stack of one part.
	explicit FontStack(std::shared_ptr<const Font> base);
	// Loads the game font from its fonts folder: the base with the CJK part when `withCjk` and the file
	// is there, else with the CJK part awaited (the code points of its list; none when the list cannot
	// be read, which `log` is told). Throws std::runtime_error naming the file when the base or a present
	// part cannot be read.
	static std::shared_ptr<const FontStack> LoadGame(const std::filesystem::path &folder, Engine::Log &log, bool withCjk = true);
	// This stack with the game font's CJK part from the fonts folder loaded below its parts (throws as
	// LoadGame); the awaited code points are drawn now, or never.
	std::shared_ptr<const FontStack> WithCjk(const std::filesystem::path &folder) const;
	// This stack with one more part below the others, and nothing awaited.
	std::shared_ptr<const FontStack> With(std::shared_ptr<const Font> part) const;
	// This stack with a part on its way that will draw these runs of code points (in order, apart).
	std::shared_ptr<const FontStack> Awaiting(std::vector<Run> runs) const;

	// The parts, the base first.
	const std::vector<std::shared_ptr<const Font>> &Parts() const { return parts; }
	// Whether a part is still on its way.
	bool Awaits() const { return !awaited.empty(); }
	// The part and glyph that draw a code point: the first part that has it, else the base's "missing" box.
	Glyph Find(std::uint32_t codePoint) const;

	float Advance(std::uint32_t codePoint, float fontSize) const override;
	// Kerning only within a part: a pair drawn by two parts sits apart by their advances.
	float Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const override;
	float Ascent(float fontSize) const override;
	float Descent(float fontSize) const override;
	float LineHeight(float fontSize) const override;
	// A part draws it, or the part on its way will.
	bool Draws(std::uint32_t codePoint) const override;

private:
	std::vector<std::shared_ptr<const Font>> parts;
	// Sorted runs the part on its way will draw.
	std::vector<Run> awaited;
};

}  // namespace Platform
