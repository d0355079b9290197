#pragma once

#include "engine/Math.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

// The root of an interface: lays its rectangles out in reference units (portrait 1080 x 1920 by default)
// scaled to the screen, and draws over the world. Canvases draw in their sorting order; a canvas inside
// another one is only a rectangle of the outer one.
class Canvas : public UiComponent {
public:
	// How the reference rectangle meets a screen of another shape.
	enum class ScreenMatch {
		// Fitted inside the screen: all of it shows, and the canvas reaches past it on the screen's
		// longer side, so that edge-anchored elements stay at the screen's edges and stretched ones
		// cover the screen.
		Expand,
		// The scale blends between matching the width and the height (matchWidthOrHeight); on other
		// shapes a side of the reference rectangle may lie off the screen.
		MatchWidthOrHeight,
	};
	Vec2 referenceResolution{1080, 1920};
	ScreenMatch screenMatch = ScreenMatch::Expand;
	// With MatchWidthOrHeight: 0 matches the width, 1 the height, in between a blend.
	float matchWidthOrHeight = 0.5f;
	// Higher orders draw (and take hits) on top.
	int sortingOrder = 0;

	UiKind Kind() const override { return UiKind::Canvas; }

	// Screen pixels per reference unit.
	float ScaleFactor() const;
	// The canvas's size in reference units (the screen's size over the scale).
	Vec2 Size() const;
	// Whether no canvas lies above this one.
	bool IsRoot() const;
	// The outermost canvas this one lies in (itself when it is a root).
	const Canvas &RootCanvas() const;
	// Puts the canvas's transform over the screen (centre and scale) for the current screen size.
	void Refresh() const;

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
};

}  // namespace Engine
