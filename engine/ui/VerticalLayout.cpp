/*
 * Walks the active children with a cursor y that grows downward from the top padding, fixing each
 * child's size and place, and may then fit its own height to where the cursor ended.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void VerticalLayout::ArrangeIn(const Rect &own, const Rect &parent)
{
	const float inner = own.width - padding.left - padding.right;
	float y = padding.top;
	int placed = 0;
	for (Object *child : GetObject().Children()) {
		RectTransform *rect = child->ActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
		if (!rect)
			continue;
		// The child's height as its own anchors give it; from now on it hangs from the top-left corner.
		const float height = (rect->anchorMax.y - rect->anchorMin.y) * own.height + rect->sizeDelta.y;
		const float width = controlChildWidth ? inner : (rect->anchorMax.x - rect->anchorMin.x) * own.width + rect->sizeDelta.x;
		rect->SetAnchors({0, 1}, {0, 1});
		rect->sizeDelta = {width, height};
		if (placed++ > 0)
			y += spacing;
		const float x = padding.left + (controlChildWidth ? 0 : (inner - width) / 2);
		// Positions grow upward while y grows downward, hence the minus: with y 10, height 40 and
		// pivot 0.5 the pivot lands at -30.
		PlaceChild(*rect, {x + rect->pivot.x * width, -(y + (1 - rect->pivot.y) * height)});
		y += height;
	}
	if (fitHeight)
		FitHeight(y + padding.bottom, parent);
}

}  // namespace Engine
