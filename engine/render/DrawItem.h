#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <string>

namespace Engine {

// What a draw item is: a picture (world sprite or interface image) or a text.
enum class DrawKind { Sprite, Image, Text };

// Where a draw item comes from, in drawing order: the world, world-space labels, then the interface.
enum class DrawLayer { World, Label, Interface };

// How a filled image shows its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a text sits in its rectangle.
enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// One thing to draw this frame, with everything a backend needs. Rectangles are in screen pixels
// from the bottom left; the rectangle is the item's unrotated box, turned by rotation about its centre.
struct DrawItem {
	DrawKind kind = DrawKind::Image;
	DrawLayer layer = DrawLayer::Interface;
	// The drawn object's name and creation serial (to tell items apart in logs and tests).
	std::string object;
	std::uint64_t serial = 0;
	// Sprite name (pictures); empty draws a plain rectangle of the colour.
	std::string sprite;
	// Colour with the alpha of every group above already applied.
	Color color;
	Rect rect;
	// Degrees, counter-clockwise, about the rectangle's centre.
	float rotation = 0;
	bool flipX = false;
	// The shown part of a filled image, 0..1 (1 for everything else), and how it fills.
	float fill = 1;
	bool filled = false;
	FillMethod fillMethod = FillMethod::Horizontal;
	int fillOrigin = 0;
	bool preserveAspect = false;
	// Text items: the shown text (markup removed), its size in pixels and where it sits.
	std::string text;
	float fontSize = 0;
	TextAlignment alignment = TextAlignment::UpperLeft;
	// Long lines break to fit the rect's width; without wrapping, a line wider than the rect is
	// drawn smaller to fit it.
	bool wrap = true;
	// World sprites: the sorting order; interface items: the canvas order.
	int order = 0;
	// Set when the item is cut to a scroll area's rectangle.
	bool clipped = false;
	Rect clip;
};

}  // namespace Engine
