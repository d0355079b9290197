#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Stands for a byte that does not start a well-formed sequence.
inline constexpr std::uint32_t Replacement = 0xFFFD;

// The code point starting at byte i of s, and the byte length of its encoding. Only well-formed
// UTF-8 decodes: a bad or truncated sequence, an overlong form, a surrogate (U+D800 to U+DFFF) or a
// value above U+10FFFF gives U+FFFD for its first byte alone (length 1), and decoding goes on after it.
inline std::uint32_t Decode(std::string_view s, std::size_t i, std::size_t &length)
{
	length = 1;
	const auto b0 = static_cast<unsigned char>(s[i]);
	if (b0 < 0x80)
		return b0;
	std::size_t extra = 0;
	std::uint32_t cp = 0;
	std::uint32_t min = 0;
	if ((b0 & 0xE0) == 0xC0)
		extra = 1, cp = b0 & 0x1Fu, min = 0x80;
	else if ((b0 & 0xF0) == 0xE0)
		extra = 2, cp = b0 & 0x0Fu, min = 0x800;
	else if ((b0 & 0xF8) == 0xF0)
		extra = 3, cp = b0 & 0x07u, min = 0x10000;
	else
		return Replacement;
	for (std::size_t k = 1; k <= extra; ++k) {
		if (i + k >= s.size())
			return Replacement;
		const auto b = static_cast<unsigned char>(s[i + k]);
		if ((b & 0xC0) != 0x80)
			return Replacement;
		cp = (cp << 6) | (b & 0x3Fu);
	}
	if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
		return Replacement;
	length = extra + 1;
	return cp;
}

// How many code points s holds.
inline std::size_t Length(std::string_view s)
{
	std::size_t n = 0;
	for (std::size_t i = 0, len = 0; i < s.size(); i += len, ++n)
		Decode(s, i, len);
	return n;
}

// Removes the last code point of s.
inline void PopBack(std::string &s)
{
	while (!s.empty()) {
		const auto b = static_cast<unsigned char>(s.back());
		s.pop_back();
		if ((b & 0xC0) != 0x80)
			return;
	}
}

// Whether a code point is drawn full width (CJK, Hangul and full-width forms).
inline bool IsWide(std::uint32_t cp)
{
	return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
		(cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6);
}

}  // namespace Engine::Utf8
