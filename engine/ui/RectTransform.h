#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class Object;

// The rectangle of an interface element inside its parent's rectangle, in the canvas's reference units:
// anchors (fractions of the parent's rectangle), a pivot (fraction of its own), the pivot's position
// relative to the anchors' reference point, and the size beyond the distance between the anchors.
// The object's transform holds the resolved local position: moving the transform moves the anchored
// position with it, and the layout keeps the transform in step when anchors or the parent change.
class RectTransform : public UiComponent {
public:
	Vec2 anchorMin{0.5f, 0.5f};
	Vec2 anchorMax{0.5f, 0.5f};
	Vec2 pivot{0.5f, 0.5f};
	// Size relative to the anchors: width and height beyond the anchors' span.
	Vec2 sizeDelta{100, 100};
	// Whether the anchors are fractions of the part of the parent's rectangle that lies in the screen's
	// safe area (clear of a notch and a home bar) instead of the whole parent: an element anchored to an
	// edge of the screen keeps clear of them.
	bool inSafeArea = false;

	UiKind Kind() const override { return UiKind::RectTransform; }

	// The rectangle of an object, added if it has none.
	static RectTransform &Of(Object &object);

	// The pivot's position relative to the anchors' reference point.
	Vec2 AnchoredPosition() const;
	// Moves the element at once.
	void SetAnchoredPosition(Vec2 value);
	// Moves the element vertically (or horizontally) at once, keeping the other coordinate.
	void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
	void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
	// Sets both anchors.
	void SetAnchors(Vec2 min, Vec2 max)
	{
		anchorMin = min;
		anchorMax = max;
	}
	// Fills the parent: anchors at its corners, no offsets.
	void Stretch();

	// The lower-left corner relative to the lower-left anchor.
	Vec2 OffsetMin() const;
	// The upper-right corner relative to the upper-right anchor (x negated is the right inset).
	Vec2 OffsetMax() const;
	// Moves the lower-left corner, keeping the upper-right one.
	void SetOffsetMin(Vec2 value);
	// Moves the upper-right corner, keeping the lower-left one.
	void SetOffsetMax(Vec2 value);

	// The resolved rectangle in its own space (the pivot at the origin), in reference units.
	Rect LocalRect() const;
	// The resolved width and height.
	float Width() const { return LocalRect().width; }
	float Height() const { return LocalRect().height; }
	// The rectangle's bounds on the screen in pixels (bottom-left origin), after every parent's placement.
	Rect ScreenRect() const;
	// The screen point of the rectangle's centre (for taps in tests and scripted play).
	Vec2 ScreenCenter() const { return ScreenRect().Center(); }
	// The point in its own space (pivot at the origin) of a screen point; false when it has no area.
	bool ScreenToLocal(Vec2 screen, Vec2 &local) const;
	// The parent's resolved rectangle in the parent's space (empty at the root or under a non-interface object).
	Rect ParentRect() const;
	// The rectangle the anchors are fractions of, in the parent's space: the parent's rectangle, or its
	// safe part when inSafeArea is set.
	Rect AnchorFrame() const;
	// The part of a parent's rectangle inside the safe area, given the safe area's bounds in the parent's
	// space; the whole rectangle when no part of it is safe.
	static Rect SafePart(const Rect &parent, const Rect &safe);

private:
	friend class UiLayout;
	friend class LayoutGroup;
	friend class ScrollRect;
	// The position, in the parent's space, that a zero anchored position puts the pivot at.
	Vec2 AnchorReference(const Rect &parent) const;
	// Takes over a move of the transform made since the last placement.
	void Sync() const;
	// Places the transform from the anchored position inside the given parent rectangle.
	void Place(const Rect &parent);
	// Places this rectangle and every rectangle above it, outermost first, for a look at the screen now.
	void PlaceChain() const;

	mutable Vec2 anchored;
	// The local position the rectangle last put the transform at.
	mutable Vec2 placed;
};

}  // namespace Engine
