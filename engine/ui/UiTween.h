#pragma once

#include "engine/Math.h"
#include "engine/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class World;
class WorldLabel;

// Tween shortcuts for interface widgets, built on the generic getter/setter tweens; each acts on its
// widget as the tween's target, so killing the widget's tweens (or its object's) reaches them.
class UiTween {
public:
	// An image's or a text's colour, alpha included.
	static Tween Tint(World &world, Graphic &graphic, Color to, float duration);
	// An image's or a text's alpha.
	static Tween Fade(World &world, Graphic &graphic, float alpha, float duration);
	// A filled image's fill amount (the image keeps it within 0..1).
	static Tween Fill(World &world, Image &image, float to, float duration);
	// A group's alpha.
	static Tween Fade(World &world, CanvasGroup &group, float alpha, float duration);
	// A world-space label's colour and alpha.
	static Tween Tint(World &world, WorldLabel &label, Color to, float duration);
	static Tween Fade(World &world, WorldLabel &label, float alpha, float duration);
	// A rectangle's anchored position, or one axis of it.
	static Tween AnchorMove(World &world, RectTransform &rect, Vec2 to, float duration);
	static Tween AnchorMoveX(World &world, RectTransform &rect, float to, float duration);
	static Tween AnchorMoveY(World &world, RectTransform &rect, float to, float duration);
	// A rectangle's size relative to its anchors.
	static Tween Resize(World &world, RectTransform &rect, Vec2 to, float duration);
};

}  // namespace Engine
