#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Stacks its active children from the top down, each at its own height, with spacing between them.
class VerticalLayout : public LayoutGroup {
public:
	float spacing = 0;
	// When set, children take the layout's inner width; otherwise they keep theirs and are centred.
	bool controlChildWidth = true;

protected:
	void ArrangeIn(const Rect &own, const Rect &parent) override;
};

}  // namespace Engine
