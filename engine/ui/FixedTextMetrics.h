#pragma once

#include "engine/ui/TextMetrics.h"

namespace Engine {

// Metrics without a font: a little over half the font size per character (the full size for CJK and
// other wide characters), no kerning, and lines 1.2 font sizes apart. Tests and headless runs use them.
class FixedTextMetrics : public TextMetrics {
public:
	static constexpr float NarrowAdvance = 0.55f;
	static constexpr float WideAdvance = 1.0f;
	static constexpr float LineSpacing = 1.2f;
	static constexpr float AscentShare = 0.9f;

	float Advance(std::uint32_t codePoint, float fontSize) const override;
	float Kerning(std::uint32_t left, std::uint32_t right, float fontSize) const override;
	float Ascent(float fontSize) const override;
	float Descent(float fontSize) const override;
	float LineHeight(float fontSize) const override;
};

}  // namespace Engine
