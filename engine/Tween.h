#pragma once

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/TweenControl.h"
#include "engine/TweenTarget.h"

#include <functional>

namespace Engine {

class SpriteRenderer;
class Transform;
class TweenPropertyNode;
class World;

// A handle to one tween: a value changing over a time with an easing. Made by the static functions
// below, set up by chaining, run by the world's TweenManager from its next tween update on.
// A tween takes its start value when it starts running (after its delay), not when it is made.
//   Engine::Tween::Scale(world, transform, 1.2f, 0.3f).SetEase(Engine::Ease::OutBack).OnComplete([] { ... });
class Tween : public TweenControl<Tween> {
public:
	// An empty handle: inactive, every call does nothing.
	Tween() = default;

	// Local scale to a value.
	static Tween Scale(World &world, Transform &transform, Vec3 to, float duration);
	// Local scale to the same value on all three axes.
	static Tween Scale(World &world, Transform &transform, float to, float duration);
	// World position to a point.
	static Tween Move(World &world, Transform &transform, Vec3 to, float duration);
	// The x of the world position.
	static Tween MoveX(World &world, Transform &transform, float to, float duration);
	// The y of the world position.
	static Tween MoveY(World &world, Transform &transform, float to, float duration);
	// The z of the world position.
	static Tween MoveZ(World &world, Transform &transform, float to, float duration);
	// Local position to a point.
	static Tween LocalMove(World &world, Transform &transform, Vec3 to, float duration);
	// The x of the local position.
	static Tween LocalMoveX(World &world, Transform &transform, float to, float duration);
	// The y of the local position.
	static Tween LocalMoveY(World &world, Transform &transform, float to, float duration);
	// The z of the local position.
	static Tween LocalMoveZ(World &world, Transform &transform, float to, float duration);
	// The local Euler z angle in degrees, counted from the present angle (0 to 360 turns once); x and y stay.
	static Tween LocalRotateZ(World &world, Transform &transform, float degrees, float duration);
	// World rotation to Euler angles in degrees, along the shortest arc.
	static Tween Rotate(World &world, Transform &transform, Vec3 eulerDegrees, float duration);
	// Local rotation to Euler angles in degrees, along the shortest arc.
	static Tween LocalRotate(World &world, Transform &transform, Vec3 eulerDegrees, float duration);
	// Springs the local scale out by punch and back, with vibrato further swings; elasticity (0 to 1)
	// says how far the swings go past the rest value. Linear easing unless told otherwise.
	static Tween PunchScale(World &world, Transform &transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
	// Springs the local position the same way.
	static Tween PunchPosition(World &world, Transform &transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
	// A sprite's colour, alpha included.
	static Tween Tint(World &world, SpriteRenderer &sprite, Color to, float duration);
	// A sprite's alpha.
	static Tween Fade(World &world, SpriteRenderer &sprite, float alpha, float duration);

	// A float through a getter and a setter. Both are called only while target lives (an empty
	// TweenTarget{}: always); the getter is read once, when the tween starts.
	static Tween To(World &world, TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
	// A plane vector through a getter and a setter, as above.
	static Tween To(World &world, TweenTarget target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
	// A vector through a getter and a setter, as above.
	static Tween To(World &world, TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
	// A colour through a getter and a setter, as above.
	static Tween To(World &world, TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
	// A punch of any vector value through a getter and a setter.
	static Tween Punch(World &world, TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato = 10,
		float elasticity = 1);
	// A float running from one value to another, handed to onValue at every step (count-ups).
	static Tween Value(World &world, TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue);

	// The easing of its progress (out-quadratic unless told).
	Tween &SetEase(Ease ease);
	// Starts from this float instead of the present value.
	Tween &From(float value);
	// Starts from this plane vector instead of the present value.
	Tween &From(Vec2 value);
	// Starts from this vector instead of the present value.
	Tween &From(Vec3 value);
	// Starts from this colour instead of the present value.
	Tween &From(Color value);
	// The end value is an amount added to the start value (ignored for rotations).
	Tween &SetRelative(bool relative = true);

private:
	friend class Sequence;

	Tween(TweenManager &manager, TweenManager::Id id) : TweenControl(manager, id) {}
	TweenPropertyNode *Property() const;
	Tween &SetFrom(float a, float b, float c, float d);
	static Tween Make(World &world, std::unique_ptr<TweenPropertyNode> node, const char *what);
};

// The name game code may use for a variable holding a tween.
using TweenHandle = Tween;

}  // namespace Engine
