/*
 * Converts bytes to base64 text and back, passing each three bytes or four characters through one
 * 24-bit group. Decoding refuses the whole text at the first character it cannot place.
 */
#include "session/Base64.h"

#include <cstdint>

namespace Sim {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c)
{
	if (c >= 'A' && c <= 'Z')
		return c - 'A';
	if (c >= 'a' && c <= 'z')
		return c - 'a' + 26;
	if (c >= '0' && c <= '9')
		return c - '0' + 52;
	if (c == '+')
		return 62;
	if (c == '/')
		return 63;
	return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes)
{
	std::string out;
	out.reserve((bytes.size() + 2) / 3 * 4);
	for (std::size_t i = 0; i < bytes.size(); i += 3) {
		const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
		std::uint32_t v = 0;
		// Missing bytes count as zero; the cast stops bytes from 128 up from sign-extending over
		// the earlier ones.
		for (std::size_t k = 0; k < 3; ++k)
			v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
		// n bytes fill n + 1 characters and '=' fills the rest: the single byte 77 gives the
		// values 19 and 16, so "TQ==".
		for (std::size_t k = 0; k < 4; ++k)
			out += k <= n ? Alphabet[(v >> (18 - 6 * k)) & 63] : '=';
	}
	return out;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
	if (text.size() % 4 != 0)
		return std::nullopt;
	std::string out;
	out.reserve(text.size() / 4 * 3);
	for (std::size_t i = 0; i < text.size(); i += 4) {
		const bool last = i + 4 == text.size();
		// Padding only at the very end: "xx==" or "xxx=".
		const std::size_t pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
		std::uint32_t v = 0;
		for (std::size_t k = 0; k < 4; ++k) {
			// Padded places add zero bits; an '=' anywhere else reaches ValueOf, gives -1 and
			// fails the decoding.
			const int value = k >= 4 - pad ? 0 : ValueOf(text[i + k]);
			if (value < 0)
				return std::nullopt;
			v = v << 6 | static_cast<std::uint32_t>(value);
		}
		// Each '=' drops one byte, so "TQ==" has pad 2 and gives back only the byte 77.
		for (std::size_t k = 0; k < 3 - pad; ++k)
			out += static_cast<char>((v >> (16 - 8 * k)) & 255);
	}
	return out;
}

}  // namespace Sim
