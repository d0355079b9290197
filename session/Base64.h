#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

// The standard base64 alphabet with padding, for bytes kept inside a JSON text.
class Base64 {
public:
	// The bytes as base64 text.
	static std::string Encode(std::string_view bytes);
	// The bytes of a base64 text; nothing when it is not one (a bad character, length or padding).
	static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Sim
