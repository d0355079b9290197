#pragma once

#include <cstddef>
#include <string>

namespace Engine {

// A link span of a text: its identifier (the address a click opens) and the part of the shown text it covers.
struct TextLink {
	std::string id;
	std::string text;
	// Byte offset and length in the shown text (markup removed).
	std::size_t begin = 0;
	std::size_t length = 0;
};

}  // namespace Engine
