/*
 * Builds a tween for one widget property out of three parts: the widget as target, a getter that
 * reads the current value and a setter that writes each new one. Every method only hands these to
 * Tween::To and returns its tween. The spelled-out std::function types fix what is interpolated: a
 * whole Color, a Vec2 or a single float. Single-channel tweens write just that channel, so they
 * can share a widget with tweens of its other channels.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldLabel.h"

namespace Engine {

// The tween library calls getters and setters only while the target lives, so they may hold it by reference.

Tween UiTween::Tint(World &world, Graphic &graphic, Color to, float duration)
{
	// The whole colour is written, alpha with it, so this and a Fade on the same graphic overwrite
	// each other's alpha, and whichever sets last wins.
	return Tween::To(world, graphic, std::function<Color()>([&graphic] { return graphic.color; }), std::function<void(Color)>([&graphic](Color c) { graphic.color = c; }),
		to, duration);
}

Tween UiTween::Fade(World &world, Graphic &graphic, float alpha, float duration)
{
	return Tween::To(world, graphic, std::function<float()>([&graphic] { return graphic.color.a; }),
		std::function<void(float)>([&graphic](float a) { graphic.color.a = a; }), alpha, duration);
}

Tween UiTween::Fill(World &world, Image &image, float to, float duration)
{
	return Tween::To(world, image, std::function<float()>([&image] { return image.FillAmount(); }),
		std::function<void(float)>([&image](float v) { image.SetFillAmount(v); }), to, duration);
}

Tween UiTween::Fade(World &world, CanvasGroup &group, float alpha, float duration)
{
	return Tween::To(world, group, std::function<float()>([&group] { return group.alpha; }), std::function<void(float)>([&group](float a) { group.alpha = a; }), alpha,
		duration);
}

Tween UiTween::Tint(World &world, WorldLabel &label, Color to, float duration)
{
	return Tween::To(world, label, std::function<Color()>([&label] { return label.color; }), std::function<void(Color)>([&label](Color c) { label.color = c; }), to,
		duration);
}

Tween UiTween::Fade(World &world, WorldLabel &label, float alpha, float duration)
{
	return Tween::To(world, label, std::function<float()>([&label] { return label.color.a; }), std::function<void(float)>([&label](float a) { label.color.a = a; }),
		alpha, duration);
}

Tween UiTween::AnchorMove(World &world, RectTransform &rect, Vec2 to, float duration)
{
	return Tween::To(world, rect, std::function<Vec2()>([&rect] { return rect.AnchoredPosition(); }),
		std::function<void(Vec2)>([&rect](Vec2 v) { rect.SetAnchoredPosition(v); }), to, duration);
}

Tween UiTween::AnchorMoveX(World &world, RectTransform &rect, float to, float duration)
{
	// Reads x out of the full position but writes through the x setter, so an AnchorMoveY of
	// another length can run beside it.
	return Tween::To(world, rect, std::function<float()>([&rect] { return rect.AnchoredPosition().x; }),
		std::function<void(float)>([&rect](float x) { rect.SetAnchoredX(x); }), to, duration);
}

Tween UiTween::AnchorMoveY(World &world, RectTransform &rect, float to, float duration)
{
	return Tween::To(world, rect, std::function<float()>([&rect] { return rect.AnchoredPosition().y; }),
		std::function<void(float)>([&rect](float y) { rect.SetAnchoredY(y); }), to, duration);
}

Tween UiTween::Resize(World &world, RectTransform &rect, Vec2 to, float duration)
{
	// sizeDelta adds to the span of the anchors: with anchors stretched over a parent 200 wide, a
	// target x of -20 ends at 180 wide.
	return Tween::To(world, rect, std::function<Vec2()>([&rect] { return rect.sizeDelta; }), std::function<void(Vec2)>([&rect](Vec2 v) { rect.sizeDelta = v; }), to,
		duration);
}

}  // namespace Engine
