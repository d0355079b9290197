/*
 * Resolves interface rectangles on demand and keeps them in step with the objects' transforms.
 * LocalRect climbs through AnchorFrame and ParentRect to the parent's LocalRect, until a root
 * canvas supplies its size or a missing parent rectangle gives an empty one. Positions flow both
 * ways: Sync turns an outside move of the transform into a new anchored position, and Place writes
 * the anchored position back to the transform. Screen queries run PlaceChain first, so that the
 * transforms they read are current.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Affine2.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace Engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b)
{
	return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform &RectTransform::Of(Object &object)
{
	if (RectTransform *rect = object.GetComponent<RectTransform>())
		return *rect;
	return object.AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const
{
	Object *parent = GetObject().Parent();
	if (!parent)
		return {};
	RectTransform *rect = parent->GetComponent<RectTransform>();
	if (!rect)
		return {};
	// A root canvas is refreshed before LocalRect reads its size.
	if (Canvas *canvas = parent->GetComponent<Canvas>(); canvas && canvas->IsRoot())
		canvas->Refresh();
	return rect->LocalRect();
}

Rect RectTransform::SafePart(const Rect &parent, const Rect &safe)
{
	const Rect part = Rect::Intersect(parent, safe);
	return part.width > 0 && part.height > 0 ? part : parent;
}

Rect RectTransform::AnchorFrame() const
{
	const Rect parent = ParentRect();
	const Object *above = GetObject().Parent();
	if (!inSafeArea || !above)
		return parent;
	const Transform &t = above->GetTransform();
	const Vec3 scale = t.LossyScale();
	// A parent scaled to zero has no inverse transform, so its whole rectangle is used.
	if (scale.x == 0 || scale.y == 0)
		return parent;
	// The parent's plane transform to the screen (an interface's world space is the screen's pixels).
	const Affine2 toParent = Affine2::FromTransform(t.Position(), t.Rotation(), scale).Inverse();
	return SafePart(parent, toParent.Bounds(GetWorld().GetScreen().SafeArea()));
}

Vec2 RectTransform::AnchorReference(const Rect &parent) const
{
	// The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
	// from -100 to 100, the reference is -50.
	const Vec2 ref{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
	return parent.Min() + Mul(ref, parent.Size());
}

void RectTransform::Sync() const
{
	const Vec2 local = GetTransform().LocalPosition().XY();
	// An unmoved transform leaves anchored as it is even when the anchors have changed, so the
	// next Place moves the element to suit the new anchors.
	if (local == placed)
		return;
	anchored = local - AnchorReference(AnchorFrame());
	placed = local;
}

void RectTransform::Place(const Rect &parent)
{
	Sync();
	const Vec2 local = AnchorReference(parent) + anchored;
	// Writes only on a real change, and keeps z, which the rectangle does not control.
	if (local != placed || GetTransform().LocalPosition().XY() != local) {
		const Vec3 old = GetTransform().LocalPosition();
		GetTransform().SetLocalPosition({local.x, local.y, old.z});
		placed = local;
	}
}

void RectTransform::PlaceChain() const
{
	// Layout groups place their children during the frame's layout; make sure it ran.
	GetWorld().GetUi().Nodes();
	if (const Canvas *canvas = GetObject().GetComponentInParent<Canvas>())
		canvas->RootCanvas().Refresh();
	// Outermost first: each placement reads its parent's rectangle, which depends only on sizes and anchors.
	RectTransform *chain[64];
	int count = 0;
	for (Object *o = &GetObject(); o && count < 64; o = o->Parent()) {
		RectTransform *rect = o->GetComponent<RectTransform>();
		if (!rect)
			break;
		// The root canvas takes its rectangle from its own size, not from anchors, so it is not
		// placed here.
		if (const Canvas *canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot())
			break;
		chain[count++] = rect;
	}
	// AnchorFrame of an element in the safe area reads its parent's world transform, so the parent
	// must already be placed.
	for (int i = count - 1; i >= 0; --i)
		chain[i]->Place(chain[i]->AnchorFrame());
}

Vec2 RectTransform::AnchoredPosition() const
{
	Sync();
	return anchored;
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
	// Without this, the Sync inside Place would see a pending transform move and replace the new
	// value with it.
	Sync();
	anchored = value;
	Place(AnchorFrame());
}

void RectTransform::Stretch()
{
	anchorMin = {0, 0};
	anchorMax = {1, 1};
	sizeDelta = {0, 0};
	SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::OffsetMin() const
{
	return AnchoredPosition() - Mul(sizeDelta, pivot);
}

Vec2 RectTransform::OffsetMax() const
{
	return AnchoredPosition() + Mul(sizeDelta, Vec2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::SetOffsetMin(Vec2 value)
{
	const Vec2 delta = value - OffsetMin();
	sizeDelta = sizeDelta - delta;
	// Shifting the pivot by the share above it holds the upper-right corner: at width 100, pivot
	// 0.5 and anchored 0, moving the left offset from -50 to -30 gives width 80 and anchored 10,
	// so the right offset stays 50.
	SetAnchoredPosition(AnchoredPosition() + Mul(delta, Vec2{1 - pivot.x, 1 - pivot.y}));
}

void RectTransform::SetOffsetMax(Vec2 value)
{
	const Vec2 delta = value - OffsetMax();
	sizeDelta = sizeDelta + delta;
	SetAnchoredPosition(AnchoredPosition() + Mul(delta, pivot));
}

Rect RectTransform::LocalRect() const
{
	if (const Canvas *canvas = GetObject().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
		const Vec2 size = canvas->Size();
		// A root canvas has its origin at its centre, whatever the pivot.
		return {-size.x / 2, -size.y / 2, size.x, size.y};
	}
	const Rect parent = AnchorFrame();
	// A span of 0 to 1 in a parent 200 wide with sizeDelta -20 gives 180; with pivot 0.5 the left
	// edge is then at -90.
	const Vec2 size = Mul(anchorMax - anchorMin, parent.Size()) + sizeDelta;
	return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const
{
	PlaceChain();
	const Rect r = LocalRect();
	const Transform &t = GetTransform();
	const Vec3 corners[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.XMax(), r.y, 0}), t.TransformPoint({r.x, r.YMax(), 0}),
		t.TransformPoint({r.XMax(), r.YMax(), 0})};
	// All four corners count, since under rotation any of them can be the extreme one.
	Vec2 lo = corners[0].XY(), hi = lo;
	for (const Vec3 &c : corners) {
		lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
		hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
	}
	return Rect::FromMinMax(lo, hi);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2 &local) const
{
	PlaceChain();
	const Vec3 scale = GetTransform().LossyScale();
	if (scale.x == 0 || scale.y == 0)
		return false;
	local = GetTransform().InverseTransformPoint({screen.x, screen.y, 0}).XY();
	return true;
}

}  // namespace Engine
