/*
 * Places a group's children in two steps: the subclass's ArrangeIn decides where they go, then
 * Place moves their transforms.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

void LayoutGroup::OnEnable()
{
	UiComponent::OnEnable();
	GetWorld().GetUi().CountLayoutGroup(+1);
}

void LayoutGroup::OnDisable()
{
	UiComponent::OnDisable();
	GetWorld().GetUi().CountLayoutGroup(-1);
}

void LayoutGroup::Arrange()
{
	const RectTransform &rect = RectTransform::Of(GetObject());
	ArrangeIn(rect.LocalRect(), rect.ParentRect());
	// Read again because ArrangeIn may have changed the group's own height through FitHeight.
	const Rect own = rect.LocalRect();
	for (Object *child : GetObject().Children())
		if (RectTransform *childRect = child->GetComponent<RectTransform>())
			childRect->Place(own);
}

void LayoutGroup::PlaceChild(RectTransform &child, Vec2 anchored)
{
	// Takes in a pending transform move first, or the next Sync would overwrite the new anchored
	// value.
	child.Sync();
	child.anchored = anchored;
}

void LayoutGroup::FitHeight(float height, const Rect &parent)
{
	RectTransform &rect = RectTransform::Of(GetObject());
	// Solves LocalRect's height for sizeDelta: height 300 with anchors 0 to 1 in a parent 200 high
	// gives 100.
	rect.sizeDelta.y = height - (rect.anchorMax.y - rect.anchorMin.y) * parent.height;
}

}  // namespace Engine
