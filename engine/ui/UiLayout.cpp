/*
 * Flattens the active interface into a list of nodes, each with its rectangle, screen transform,
 * opacity, input flags and clip. Nodes rebuilds the list when it is stale: Update sorts the root
 * canvases, LayOutCanvas makes the first node of each, and Visit walks down the children, deriving
 * each node from its parent's. Parents therefore come before their children, and canvases with
 * lower sorting orders before higher ones.
 */
#include "engine/ui/UiLayout.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The interface components of one object, found in one pass over its components.
struct Parts {
	RectTransform *rect = nullptr;
	Graphic *graphic = nullptr;
	CanvasGroup *group = nullptr;
	ScrollRect *scroll = nullptr;
	LayoutGroup *layout = nullptr;
};

// The first enabled component of a kind wins, so a disabled one gives way to a later one; a
// RectTransform counts even when disabled. The casts rely on Kind matching the class.
Parts Classify(const Object &object)
{
	Parts parts;
	for (const auto &c : object.Components()) {
		auto *ui = dynamic_cast<UiComponent *>(c.get());
		if (!ui)
			continue;
		switch (ui->Kind()) {
		case UiKind::RectTransform:
			if (!parts.rect)
				parts.rect = static_cast<RectTransform *>(ui);
			break;
		case UiKind::Graphic:
			if (!parts.graphic && ui->Enabled())
				parts.graphic = static_cast<Graphic *>(ui);
			break;
		case UiKind::CanvasGroup:
			if (!parts.group && ui->Enabled())
				parts.group = static_cast<CanvasGroup *>(ui);
			break;
		case UiKind::ScrollRect:
			if (!parts.scroll && ui->Enabled())
				parts.scroll = static_cast<ScrollRect *>(ui);
			break;
		case UiKind::Layout:
			if (!parts.layout && ui->Enabled())
				parts.layout = static_cast<LayoutGroup *>(ui);
			break;
		default: break;
		}
	}
	return parts;
}

// Anchors take a share of the parent, sizeDelta adds to it, and the pivot lands on the local
// origin: anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give 180, from -90 to 90 at pivot
// 0.5.
Rect ChildRect(const RectTransform &rect, const Rect &parent)
{
	const Vec2 size{(rect.anchorMax.x - rect.anchorMin.x) * parent.width + rect.sizeDelta.x, (rect.anchorMax.y - rect.anchorMin.y) * parent.height + rect.sizeDelta.y};
	return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

// Needs local and toScreen set first. The screen rectangle is the upright box around the
// transformed one, so a rotated widget may not fill it.
void Finish(UiNode &node)
{
	// A scale of 0 makes the determinant 0, and screen points then have no way back to local ones.
	node.invertible = std::abs(node.toScreen.Determinant()) > 1e-12f;
	node.toLocal = node.toScreen.Inverse();
	node.screen = node.toScreen.Bounds(node.local);
}

// The node comes in with its inherited values: alpha 0.5 under a group of 0.5 becomes 0.25, while
// ignoreParentGroups replaces them with the group's own.
void ApplyGroup(UiNode &node, const CanvasGroup *group)
{
	if (!group)
		return;
	if (group->ignoreParentGroups) {
		node.alpha = group->alpha;
		node.interactable = group->interactable;
		node.blocksRaycasts = group->blocksRaycasts;
	} else {
		node.alpha *= group->alpha;
		node.interactable = node.interactable && group->interactable;
		node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
	}
}

}  // namespace

Rect UiLayout::SafeFrame(const UiNode &parent) const
{
	// The safe area is in screen space and needs the inverse to reach the parent's space; without
	// one the whole parent rectangle serves.
	if (!parent.invertible)
		return parent.local;
	return RectTransform::SafePart(parent.local, parent.toLocal.Bounds(world.GetScreen().SafeArea()));
}

void UiLayout::Register(Canvas &canvas)
{
	for (const Handle<Canvas> &h : canvases)
		if (h.Get() == &canvas)
			return;
	canvases.emplace_back(canvas);
	valid = false;
}

void UiLayout::Unregister(Canvas &canvas)
{
	std::erase_if(canvases, [&](const Handle<Canvas> &h) { return !h || h.Get() == &canvas; });
	valid = false;
}

// The reference is to the list that the next Update clears and refills, so pointers to its nodes
// do not outlast a rebuild.
const std::vector<UiNode> &UiLayout::Nodes()
{
	// A call made during an update gets the list as far as it is built instead of starting a
	// second pass.
	if (!valid && !updating)
		Update();
	return nodes;
}

void UiLayout::Update()
{
	updating = true;
	++updates;
	nodes.clear();
	sorted.clear();
	std::erase_if(canvases, [](const Handle<Canvas> &h) { return !h; });
	for (const Handle<Canvas> &h : canvases)
		if (Canvas *canvas = h.Get(); canvas->IsActiveAndEnabled() && canvas->IsRoot())
			sorted.push_back(canvas);
	std::sort(sorted.begin(), sorted.end(), [](const Canvas *a, const Canvas *b) {
		if (a->sortingOrder != b->sortingOrder)
			return a->sortingOrder < b->sortingOrder;
		// std::sort keeps no order among equals, so the serial settles ties.
		return a->GetObject().Serial() < b->GetObject().Serial();
	});
	for (Canvas *canvas : sorted)
		LayOutCanvas(*canvas, canvas->sortingOrder);
	updating = false;
	valid = true;
}

void UiLayout::LayOutCanvas(Canvas &canvas, int order)
{
	canvas.Refresh();
	Object &object = canvas.GetObject();
	const Parts parts = Classify(object);
	const Screen &screen = world.GetScreen();
	const float s = canvas.ScaleFactor();
	const Vec2 size = canvas.Size();

	UiNode node;
	node.object = &object;
	node.rect = parts.rect;
	node.graphic = parts.graphic;
	node.local = {-size.x / 2, -size.y / 2, size.x, size.y};
	// Scales first, then moves the origin to the screen's centre: at scale 2 on a 1600 by 1200
	// screen, the corner (-400, -300) of an 800 by 600 canvas lands on (0, 0).
	node.toScreen = Affine2::Translation({static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2}) * Affine2::Scaling(s);
	node.canvasOrder = order;
	ApplyGroup(node, parts.group);
	Finish(node);
	if (parts.layout)
		parts.layout->ArrangeIn(node.local, node.local);
	if (parts.scroll) {
		node.clipped = true;
		node.clip = node.screen;
	}
	nodes.push_back(node);
	for (Object *child : object.Children())
		Visit(*child, node, order);
}

void UiLayout::Visit(Object &object, const UiNode &parent, int order)
{
	// Skipping an inactive object skips its whole branch, so its own flag is enough.
	if (!object.ActiveSelf())
		return;
	const Parts parts = Classify(object);
	UiNode node;
	node.object = &object;
	node.rect = parts.rect;
	node.graphic = parts.graphic;
	node.canvasOrder = order;
	node.depth = parent.depth + 1;
	node.alpha = parent.alpha;
	node.interactable = parent.interactable;
	node.blocksRaycasts = parent.blocksRaycasts;
	node.clipped = parent.clipped;
	node.clip = parent.clip;
	ApplyGroup(node, parts.group);

	if (parts.rect) {
		const Rect frame = parts.rect->inSafeArea ? SafeFrame(parent) : parent.local;
		node.local = ChildRect(*parts.rect, frame);
		if (parts.layout) {
			parts.layout->ArrangeIn(node.local, frame);
			// Measured again so that a change ArrangeIn makes to this rect's own fields reaches
			// the node.
			node.local = ChildRect(*parts.rect, frame);
		}
		// Comes before the transform is read below, so a position set here counts in this pass.
		parts.rect->Place(frame);
	} else {
		// A plain object inside an interface passes its parent's rectangle on.
		node.local = parent.local;
	}
	const Transform &t = object.GetTransform();
	node.toScreen = parent.toScreen * Affine2::FromTransform(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
	Finish(node);
	if (parts.scroll) {
		// Nested scroll areas can only narrow the clip: 0 to 100 met by 50 to 200 leaves 50 to
		// 100. This needs the screen rectangle from Finish.
		node.clip = node.clipped ? Rect::Intersect(node.clip, node.screen) : node.screen;
		node.clipped = true;
	}
	nodes.push_back(node);
	// Children of a scroll area are clipped to it; the area itself is not.
	UiNode passed = node;
	// Children read a local copy, since the recursion grows the node list and may move its
	// elements.
	for (Object *child : object.Children())
		Visit(*child, passed, order);
}

}  // namespace Engine
