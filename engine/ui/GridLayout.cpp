/*
 * Works out the cells per row, then gives each active child that has a RectTransform the next
 * cell. With fitHeight the rows used set the group's height.
 */
#include "engine/ui/GridLayout.h"

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int Columns(int fixed, float inner, Vec2 cell, Vec2 spacing)
{
	if (fixed > 0)
		return fixed;
	const float step = cell.x + spacing.x;
	// A row of n cells has n - 1 gaps, so one gap is added to the width: 320 with cells of 100 and
	// gaps of 10 gives 330 / 110 = 3. The 1e-4 keeps rounding from losing a column that just fits.
	return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f))) : 1;
}
}  // namespace

int GridLayout::ColumnCount() const
{
	const Rect own = RectTransform::Of(GetObject()).LocalRect();
	return Columns(columns, own.width - padding.left - padding.right, cellSize, spacing);
}

void GridLayout::ArrangeIn(const Rect &own, const Rect &parent)
{
	const int cols = Columns(columns, own.width - padding.left - padding.right, cellSize, spacing);
	int index = 0;
	for (Object *child : GetObject().Children()) {
		RectTransform *rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
		if (!rect)
			continue;
		const int row = index / cols, column = index % cols;
		++index;
		rect->SetAnchors({0, 1}, {0, 1});
		rect->sizeDelta = cellSize;
		const float x = padding.left + static_cast<float>(column) * (cellSize.x + spacing.x);
		const float y = padding.top + static_cast<float>(row) * (cellSize.y + spacing.y);
		// y was counted downwards from the top, hence the minus; the pivot shifts the point within
		// the cell.
		PlaceChild(*rect, {x + rect->pivot.x * cellSize.x, -(y + (1 - rect->pivot.y) * cellSize.y)});
	}
	if (fitHeight) {
		// Rounds up: 7 children in 3 columns take 3 rows.
		const int rows = (index + cols - 1) / cols;
		const float body = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y : 0;
		FitHeight(padding.top + body + padding.bottom, parent);
	}
}

}  // namespace Engine
