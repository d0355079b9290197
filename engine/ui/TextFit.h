#pragma once

#include "engine/Math.h"
#include "engine/ui/TextLayout.h"

#include <string>
#include <string_view>

namespace Engine {

class TextMetrics;

// A text fitted to its box: drawn at the largest size, from its own down to a share of it, at which
// its lines fit the box's width without breaking a word and, when it runs to several lines, the box's
// height; a text that does not fit even at the smallest size is cut and ends with an ellipsis.
class TextFit {
public:
	// The smallest share of its own size a text shrinks to before it is cut.
	static constexpr float MinShare = 0.6f;

	// Fits the shown text in a box of size box (reference units; 0 leaves that side free).
	static TextFit Fit(std::string_view shown, float fontSize, bool wrap, Vec2 box, const TextMetrics &metrics);

	// What is drawn: the text, or its cut with an ellipsis.
	std::string shown;
	float fontSize = 0;
	TextLayout layout;
	// Whether the text was cut.
	bool cut = false;
	// Whether the layout fits the box.
	bool fits = false;
};

}  // namespace Engine
