#pragma once

#include "engine/render/Affine2.h"
#include "engine/render/Rect.h"

#include <cstdint>

namespace Engine {

class Canvas;
class Graphic;
class Object;
class RectTransform;

// One placed element of this frame's interface, in drawing order. The pointers are only valid until the
// interface tree changes or the frame ends; the layout rebuilds the list then.
struct UiNode {
	Object *object = nullptr;
	RectTransform *rect = nullptr;
	// The element's graphic, when it has an enabled one.
	Graphic *graphic = nullptr;
	// Own space (pivot at the origin) to screen pixels, and back.
	Affine2 toScreen;
	Affine2 toLocal;
	bool invertible = false;
	// The resolved rectangle in its own space.
	Rect local;
	// Its bounds on the screen.
	Rect screen;
	// The product of the group alphas above it.
	float alpha = 1;
	bool interactable = true;
	bool blocksRaycasts = true;
	// Set below a scroll area: only the clip rectangle shows and takes hits.
	bool clipped = false;
	Rect clip;
	int canvasOrder = 0;
	// How deep it lies below its canvas (the canvas is 0).
	int depth = 0;

	// Whether a screen point lies on the element (inside its clip too).
	bool Contains(Vec2 point) const
	{
		if (!invertible || (clipped && !clip.Contains(point)))
			return false;
		return local.Contains(toLocal.Apply(point));
	}
};

}  // namespace Engine
