#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// The code point starting at byte i of s, and the byte length of its encoding (bad bytes count as one).
inline std::uint32_t Decode(std::string_view s, std::size_t i, std::size_t &length)
{
	const auto b0 = static_cast<unsigned char>(s[i]);
	auto cont = [&](std::size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
	auto bits = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
	if (b0 < 0x80) {
		length = 1;
		return b0;
	}
	if ((b0 & 0xE0) == 0xC0 && cont(1)) {
		length = 2;
		return (static_cast<std::uint32_t>(b0 & 0x1F) << 6) | bits(1);
	}
	if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
		length = 3;
		return (static_cast<std::uint32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
	}
	if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
		length = 4;
		return (static_cast<std::uint32_t>(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
	}
	length = 1;
	return 0xFFFD;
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
