#include "engine/ui/ScrollRect.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

namespace {
// The content's rectangle in the viewport's space (the content is placed directly below the viewport).
Rect ContentInViewport(const RectTransform &content)
{
	const Rect r = content.LocalRect();
	const Vec2 at = content.GetTransform().LocalPosition().XY();
	return {at.x + r.x, at.y + r.y, r.width, r.height};
}
}  // namespace

void ScrollRect::Bounds(Vec2 &lo, Vec2 &hi) const
{
	// The shifts that keep the content covering the viewport; a content smaller than the viewport
	// stays with its left and top edges on the viewport's.
	const RectTransform *c = content.Get();
	const Rect view = RectTransform::Of(GetObject()).LocalRect();
	const Rect box = ContentInViewport(*c);
	if (box.width > view.width) {
		lo.x = view.XMax() - box.XMax();
		hi.x = view.x - box.x;
	} else {
		lo.x = hi.x = view.x - box.x;
	}
	if (box.height > view.height) {
		lo.y = view.YMax() - box.YMax();
		hi.y = view.y - box.y;
	} else {
		lo.y = hi.y = view.YMax() - box.YMax();
	}
}

void ScrollRect::ScrollBy(Vec2 delta)
{
	RectTransform *c = content.Get();
	if (!c)
		return;
	Vec2 lo, hi;
	Bounds(lo, hi);
	const Vec2 move{horizontal ? std::clamp(delta.x, lo.x, hi.x) : 0.0f, vertical ? std::clamp(delta.y, lo.y, hi.y) : 0.0f};
	if (move == Vec2{})
		return;
	c->SetAnchoredPosition(c->AnchoredPosition() + move);
	onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDrag(const PointerEvent &event)
{
	const Canvas *canvas = GetObject().GetComponentInParent<Canvas>();
	const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
	ScrollBy(event.delta * (1.0f / scale));
}

Vec2 ScrollRect::NormalizedPosition() const
{
	const RectTransform *c = content.Get();
	if (!c)
		return {0, 1};
	const Rect view = RectTransform::Of(GetObject()).LocalRect();
	const Rect box = ContentInViewport(*c);
	const float travelX = box.width - view.width, travelY = box.height - view.height;
	const float x = travelX > 0 ? std::clamp((view.x - box.x) / travelX, 0.0f, 1.0f) : 0.0f;
	const float y = travelY > 0 ? std::clamp(1 - (box.YMax() - view.YMax()) / travelY, 0.0f, 1.0f) : 1.0f;
	return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 value)
{
	RectTransform *c = content.Get();
	if (!c)
		return;
	const Rect view = RectTransform::Of(GetObject()).LocalRect();
	const Rect box = ContentInViewport(*c);
	const float travelX = std::max(0.0f, box.width - view.width), travelY = std::max(0.0f, box.height - view.height);
	// Wanted content corners: left at view.x - x * travel, top at view.YMax() + (1 - y) * travel.
	const float wantX = view.x - std::clamp(value.x, 0.0f, 1.0f) * travelX;
	const float wantTop = view.YMax() + (1 - std::clamp(value.y, 0.0f, 1.0f)) * travelY;
	const Vec2 move{horizontal ? wantX - box.x : 0.0f, vertical ? wantTop - box.YMax() : 0.0f};
	if (move == Vec2{})
		return;
	c->SetAnchoredPosition(c->AnchoredPosition() + move);
	onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Engine
