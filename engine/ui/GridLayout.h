#pragma once

#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places its active children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
	Vec2 cellSize{100, 100};
	Vec2 spacing;
	// Cells per row; 0 fits as many as the width holds (at least one).
	int columns = 0;

	// How many cells a row holds.
	int ColumnCount() const;

protected:
	void ArrangeIn(const Rect &own, const Rect &parent) override;
};

}  // namespace Engine
