#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Game {

// Parses JSON text that comes from outside the program (the settings file, the saved record). The
// JSON package copies and writes values recursively, one stack frame per level, so a document nested
// deeper than any this game writes is refused instead of overflowing the stack later. A raw NUL byte,
// which JSON text never holds, is refused too: the package would stop reading there without a word.
// Reading takes time in proportion to the text, however many members an object has.
class BoundedJson {
public:
	// Deeper than this (levels below the top one), a document is not one of the game's (they nest three
	// levels at most).
	static constexpr int MaxDepth = 64;

	// Parses text into document; false with the reason in problem when it is not valid, bounded JSON.
	static bool Parse(std::string_view text, nlohmann::ordered_json &document, std::string &problem);
};

}  // namespace Game
