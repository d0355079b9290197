#pragma once

#include "engine/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLink.h"

#include <string>
#include <vector>

namespace Engine {

// An interface text. With rich text on, markup tags (<b>, <i>, <u>, <s>, <color=..>, <size=..>) are
// taken out of what is shown, and <link="id">..</link> marks a span that can be hit-tested at a point.
// Sizes and hit tests lay the text out (TextLayout) with the world's text metrics, wrapping at spaces.
class Text : public Graphic {
public:
	std::string text;
	// In reference units.
	int fontSize = 36;
	TextAlignment alignment = TextAlignment::UpperLeft;
	bool richText = true;
	// Whether long lines break at spaces to fit the width.
	bool wrap = true;

	// The shown text: the text without its markup.
	const std::string &DisplayText() const;
	// The link spans, in order.
	const std::vector<TextLink> &Links() const;
	// The index of the link under a screen point, or -1.
	int LinkIndexAt(Vec2 screenPoint) const;
	// The identifier of the link under a screen point, or empty.
	std::string LinkAt(Vec2 screenPoint) const;
	// The size the shown text takes in reference units without wrapping.
	Vec2 PreferredSize() const;
	// The shown text fitted to the rectangle (shrunk, then cut with an ellipsis): what is drawn and hit.
	const TextFit &Fitted() const;

private:
	void Parse() const;

	mutable std::string parsedFrom;
	mutable bool parsedRich = true;
	mutable bool parsed = false;
	mutable std::string display;
	mutable std::vector<TextLink> links;
	// The last fit and what it was made for.
	mutable TextFit fitted;
	mutable std::string fittedFrom;
	mutable float fittedSize = -1;
	mutable bool fittedWrap = true;
	mutable Vec2 fittedBox;
	mutable const void *fittedMetrics = nullptr;
};

}  // namespace Engine
