/*
 * Decodes byte strings from a table one code point at a time and compares the results with the
 * expected values. The counting function is held to the same answers, so it must also count each
 * bad byte as one.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct DecodeCase {
	const char *name;
	// Filled from a plain literal, which ends at the first zero byte; a case holding one would
	// need an explicit length.
	std::string bytes;
	std::vector<std::uint32_t> codePoints;
};

// Every code point of a text, bad bytes as U+FFFD one by one.
std::vector<std::uint32_t> DecodeAll(const std::string &bytes)
{
	std::vector<std::uint32_t> out;
	// Decode reports through length how many bytes it used; the loop ends only because that is at
	// least 1, for bad bytes too.
	for (std::size_t i = 0, length = 0; i < bytes.size(); i += length)
		out.push_back(Engine::Utf8::Decode(bytes, i, length));
	return out;
}

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Test, AcceptsOnlyWellFormedSequences)
{
	EXPECT_EQ(DecodeAll(GetParam().bytes), GetParam().codePoints);
	EXPECT_EQ(Engine::Utf8::Length(GetParam().bytes), GetParam().codePoints.size());
}

constexpr std::uint32_t Bad = Engine::Utf8::Replacement;

// "Limits" holds the first and last code points of the encoded lengths and both neighbours of the
// surrogate range, 0xD7FF and 0xE000. In "CutShortBeforeAscii", E2 needs two continuation bytes
// but meets '(', so E2 alone is bad, '(' is kept and A1 is a stray continuation.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test,
	::testing::Values(DecodeCase{"OneToFourBytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {'a', 0xE9, 0x20AC, 0x1F600}},
		DecodeCase{"Limits", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
			{0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF}},
		// Overlong forms of '/' and of U+07FF: the lead byte and each continuation byte are bad alone.
		DecodeCase{"OverlongTwoBytes", "\xC0\xAF", {Bad, Bad}}, DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {Bad, Bad, Bad}},
		DecodeCase{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", {Bad, Bad, Bad, Bad}},
		DecodeCase{"LoneSurrogates", "\xED\xA0\x80\xED\xBF\xBF", {Bad, Bad, Bad, Bad, Bad, Bad}},
		DecodeCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", {Bad, Bad, Bad, Bad}}, DecodeCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", {Bad, Bad, Bad, Bad, Bad}},
		DecodeCase{"LoneContinuation", "a\x80z", {'a', Bad, 'z'}}, DecodeCase{"CutShortAtTheEnd", "a\xE2\x82", {'a', Bad, Bad}},
		DecodeCase{"CutShortBeforeAscii", "\xE2(\xA1", {Bad, '(', Bad}}),
	[](const auto &info) { return std::string(info.param.name); });

}  // namespace
