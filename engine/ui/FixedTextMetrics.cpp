/*
 * Text measures worked out from the font size and fixed shares alone, with one width for wide
 * characters and another for the rest.
 */
#include "engine/ui/FixedTextMetrics.h"

#include "engine/ui/Utf8.h"

namespace Engine {

float FixedTextMetrics::Advance(std::uint32_t codePoint, float fontSize) const
{
	return fontSize * (Utf8::IsWide(codePoint) ? WideAdvance : NarrowAdvance);
}

float FixedTextMetrics::Kerning(std::uint32_t, std::uint32_t, float) const
{
	return 0;
}

float FixedTextMetrics::Ascent(float fontSize) const
{
	return fontSize * AscentShare;
}

float FixedTextMetrics::Descent(float fontSize) const
{
	// Ascent minus descent gives exactly LineHeight; the result is negative when LineSpacing is
	// larger than AscentShare.
	return fontSize * (AscentShare - LineSpacing);
}

float FixedTextMetrics::LineHeight(float fontSize) const
{
	return fontSize * LineSpacing;
}

}  // namespace Engine
