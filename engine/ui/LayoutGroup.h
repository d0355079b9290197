#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/Padding.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class RectTransform;

// Base of the layouts that place their active children: the interface layout calls Arrange before it
// places the children, so children follow the layout every frame.
class LayoutGroup : public UiComponent {
public:
	Padding padding;
	// When set, the layout's own height grows or shrinks to hold its children (for scroll contents).
	bool fitHeight = false;

	UiKind Kind() const override { return UiKind::Layout; }
	// Places the active children inside the group's rectangle now.
	void Arrange();

protected:
	friend class UiLayout;
	void OnEnable() override;
	void OnDisable() override;
	// Places the active children, given the group's own rectangle and its parent's.
	virtual void ArrangeIn(const Rect &own, const Rect &parent) = 0;
	// Moves a child's pivot to a position relative to its anchors; the layout then places it.
	static void PlaceChild(RectTransform &child, Vec2 anchored);
	// Makes the group's own height the given one (for fitHeight).
	void FitHeight(float height, const Rect &parent);
};

}  // namespace Engine
