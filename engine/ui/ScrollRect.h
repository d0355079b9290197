#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A scroll area: its own rectangle is the viewport, which clips what lies below it; dragging moves the
// content rectangle along the allowed axes, kept so that the content covers the viewport where it can.
class ScrollRect : public UiComponent, public PointerHandler {
public:
	Handle<RectTransform> content;
	bool horizontal = false;
	bool vertical = true;
	// Hears the normalised position after each move.
	UiEvent<Vec2> onValueChanged;

	UiKind Kind() const override { return UiKind::ScrollRect; }
	bool TakesDrag() const override { return true; }
	void OnDrag(const PointerEvent &event) override;

	// Where the content stands, 0..1 on each axis: (0, 0) shows its lower-left end, (1, 1) its upper-right.
	Vec2 NormalizedPosition() const;
	// Moves the content to a normalised position (each axis clamped to 0..1).
	void SetNormalizedPosition(Vec2 value);
	// Moves the content by a distance in reference units, within its bounds.
	void ScrollBy(Vec2 delta);

private:
	// How far the content may move from where its top-left edge meets the viewport's.
	void Bounds(Vec2 &lo, Vec2 &hi) const;
};

}  // namespace Engine
