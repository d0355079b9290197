/*
 * Builds property tweens and hands them to the world's TweenManager. Each factory reduces its
 * value type to a TweenPropertyNode with a getter, a setter and an end value over at most four
 * floats, then passes it to Make, which turns away a dead target or a missing setter before the
 * manager takes ownership. Closures for transforms and sprites hold a Handle and resolve it on
 * every call, so they do nothing once the object is gone. The chaining calls at the end find the
 * node again through the handle and change it in place.
 */
#include "engine/Tween.h"

#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenPropertyNode.h"
#include "engine/World.h"

#include <string>

namespace Engine {

namespace {
using Floats = TweenPropertyNode::Value;
using Vec3Getter = Vec3 (Transform::*)() const;
using Vec3Setter = void (Transform::*)(Vec3);

Floats Pack(Vec3 v)
{
	return {v.x, v.y, v.z, 0};
}
Vec3 Unpack3(const Floats &v)
{
	return {v[0], v[1], v[2]};
}

// Sets up what the factories share: the target, the number of floats in use and a checked
// duration. Getter, setter and end value are left for the caller to fill in.
std::unique_ptr<TweenPropertyNode> MakeNode(World &world, TweenTarget target, int dims, float duration)
{
	auto node = std::make_unique<TweenPropertyNode>(world.GetLog());
	node->target = std::move(target);
	node->dims = dims;
	// The negated test also catches NaN, which fails every comparison; duration < 0 would let it
	// through.
	if (!(duration >= 0)) {
		world.GetLog().Warning("Tween: a duration cannot be negative; 0 used");
		duration = 0;
	}
	node->duration = duration;
	return node;
}

// A vector of a transform through its getter and setter, all three axes.
std::unique_ptr<TweenPropertyNode> TransformVector(World &world, Transform &transform, Vec3Getter get, Vec3Setter set, Vec3 to, float duration)
{
	auto node = MakeNode(world, transform, 3, duration);
	// The closures outlive this call, so they capture a handle; a captured reference would dangle
	// once the transform is destroyed.
	const Handle<Transform> h(transform);
	node->getter = [h, get](Floats &v) {
		if (Transform *t = h.Get())
			v = Pack((t->*get)());
	};
	node->setter = [h, set](const Floats &v) {
		if (Transform *t = h.Get())
			(t->*set)(Unpack3(v));
	};
	node->to = Pack(to);
	return node;
}

// One axis (0 x, 1 y, 2 z) of a vector of a transform; the other axes keep their present values.
std::unique_ptr<TweenPropertyNode> TransformAxis(World &world, Transform &transform, Vec3Getter get, Vec3Setter set, int axis, float to, float duration)
{
	auto node = MakeNode(world, transform, 1, duration);
	const Handle<Transform> h(transform);
	// Returns a reference so that one lambda serves both to read an axis and to overwrite it.
	auto component = [](Vec3 &v, int a) -> float & { return a == 0 ? v.x : (a == 1 ? v.y : v.z); };
	node->getter = [h, get, axis, component](Floats &v) {
		if (Transform *t = h.Get()) {
			Vec3 value = (t->*get)();
			v[0] = component(value, axis);
		}
	};
	node->setter = [h, get, set, axis, component](const Floats &v) {
		if (Transform *t = h.Get()) {
			// The whole vector is read afresh at every step and one axis replaced, so other code
			// may drive the other two meanwhile. Writing 5 to axis 1 of (1, 2, 3) sets (1, 5, 3).
			Vec3 value = (t->*get)();
			component(value, axis) = v[0];
			(t->*set)(value);
		}
	};
	node->to = {to, 0, 0, 0};
	return node;
}

// Carries the rotation as quaternion x, y, z, w in the four floats, and sets the rotation flag to
// tell the node that they belong together. The local flag picks the same accessor pair for reading
// and writing; mixing them would make the object jump under a rotated parent.
std::unique_ptr<TweenPropertyNode> Rotation(World &world, Transform &transform, bool local, Vec3 euler, float duration)
{
	auto node = MakeNode(world, transform, 4, duration);
	node->rotation = true;
	const Handle<Transform> h(transform);
	node->getter = [h, local](Floats &v) {
		if (Transform *t = h.Get()) {
			const Quat q = local ? t->LocalRotation() : t->Rotation();
			v = {q.x, q.y, q.z, q.w};
		}
	};
	node->setter = [h, local](const Floats &v) {
		if (Transform *t = h.Get()) {
			const Quat q{v[0], v[1], v[2], v[3]};
			if (local)
				t->SetLocalRotation(q);
			else
				t->SetRotation(q);
		}
	};
	// As a quaternion, 360 degrees is the same orientation as 0, so a full turn cannot be asked
	// for here; LocalRotateZ can do that because it runs over the angle itself.
	const Quat q = Quat::Euler(euler.x, euler.y, euler.z);
	node->to = {q.x, q.y, q.z, q.w};
	return node;
}

// Turns a prepared three-axis node into a punch. Here the end value slot holds the offset to swing
// by, not a value to arrive at. The easing becomes linear, which a later SetEase can still
// replace.
void MakePunch(TweenPropertyNode &node, Vec3 punch, int vibrato, float elasticity)
{
	node.kind = TweenPropertyNode::Kind::Punch;
	node.ease = Ease::Linear;
	node.to = Pack(punch);
	node.vibrato = vibrato;
	node.elasticity = elasticity;
}
}  // namespace

Tween Tween::Make(World &world, std::unique_ptr<TweenPropertyNode> node, const char *what)
{
	// The node is still owned here, so returning early frees it, and the caller gets an empty
	// handle on which chained calls do nothing.
	if (!node->target.Alive()) {
		world.GetLog().Warning(std::string("Tween::") + what + ": the target is gone; no tween made");
		return {};
	}
	// Only the setter is required: Value makes nodes that have no getter.
	if (!node->setter) {
		world.GetLog().Warning(std::string("Tween::") + what + ": no setter given; no tween made");
		return {};
	}
	TweenManager &manager = world.Tweens();
	const TweenManager::Id id = manager.Add(std::move(node));
	return Tween(manager, id);
}

Tween Tween::Scale(World &world, Transform &transform, Vec3 to, float duration)
{
	return Make(world, TransformVector(world, transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration), "Scale");
}

Tween Tween::Scale(World &world, Transform &transform, float to, float duration)
{
	return Scale(world, transform, Vec3{to, to, to}, duration);
}

// Each step writes a world position, converted into the parent's space of that moment, so the
// object keeps to its world path even if the parent moves. LocalMove writes the local position
// instead and is carried along with the parent.
Tween Tween::Move(World &world, Transform &transform, Vec3 to, float duration)
{
	return Make(world, TransformVector(world, transform, &Transform::Position, &Transform::SetPosition, to, duration), "Move");
}

Tween Tween::MoveX(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::Position, &Transform::SetPosition, 0, to, duration), "MoveX");
}

Tween Tween::MoveY(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::Position, &Transform::SetPosition, 1, to, duration), "MoveY");
}

Tween Tween::MoveZ(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::Position, &Transform::SetPosition, 2, to, duration), "MoveZ");
}

Tween Tween::LocalMove(World &world, Transform &transform, Vec3 to, float duration)
{
	return Make(world, TransformVector(world, transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration), "LocalMove");
}

Tween Tween::LocalMoveX(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration), "LocalMoveX");
}

Tween Tween::LocalMoveY(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration), "LocalMoveY");
}

Tween Tween::LocalMoveZ(World &world, Transform &transform, float to, float duration)
{
	return Make(world, TransformAxis(world, transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, duration), "LocalMoveZ");
}

Tween Tween::LocalRotateZ(World &world, Transform &transform, float degrees, float duration)
{
	// The Euler z angle runs as a plain number, so 0 to 360 passes through the angles between
	// instead of taking the shortest arc. Every step reads the three angles back and writes them
	// with the new z.
	return Make(world, TransformAxis(world, transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, 2, degrees, duration), "LocalRotateZ");
}

Tween Tween::Rotate(World &world, Transform &transform, Vec3 eulerDegrees, float duration)
{
	return Make(world, Rotation(world, transform, false, eulerDegrees, duration), "Rotate");
}

Tween Tween::LocalRotate(World &world, Transform &transform, Vec3 eulerDegrees, float duration)
{
	return Make(world, Rotation(world, transform, true, eulerDegrees, duration), "LocalRotate");
}

Tween Tween::PunchScale(World &world, Transform &transform, Vec3 punch, float duration, int vibrato, float elasticity)
{
	auto node = TransformVector(world, transform, &Transform::LocalScale, &Transform::SetLocalScale, punch, duration);
	// Must come before Make, which moves the node away to the manager.
	MakePunch(*node, punch, vibrato, elasticity);
	return Make(world, std::move(node), "PunchScale");
}

Tween Tween::PunchPosition(World &world, Transform &transform, Vec3 punch, float duration, int vibrato, float elasticity)
{
	auto node = TransformVector(world, transform, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, duration);
	MakePunch(*node, punch, vibrato, elasticity);
	return Make(world, std::move(node), "PunchPosition");
}

Tween Tween::Tint(World &world, SpriteRenderer &sprite, Color to, float duration)
{
	auto node = MakeNode(world, sprite, 4, duration);
	const Handle<SpriteRenderer> h(sprite);
	node->getter = [h](Floats &v) {
		if (SpriteRenderer *s = h.Get())
			v = {s->color.r, s->color.g, s->color.b, s->color.a};
	};
	node->setter = [h](const Floats &v) {
		if (SpriteRenderer *s = h.Get())
			s->color = {v[0], v[1], v[2], v[3]};
	};
	node->to = {to.r, to.g, to.b, to.a};
	return Make(world, std::move(node), "Tint");
}

// Touches alpha alone, so it can run beside a tween that changes only r, g and b. Tint writes all
// four channels and would compete with it for alpha.
Tween Tween::Fade(World &world, SpriteRenderer &sprite, float alpha, float duration)
{
	auto node = MakeNode(world, sprite, 1, duration);
	const Handle<SpriteRenderer> h(sprite);
	node->getter = [h](Floats &v) {
		if (SpriteRenderer *s = h.Get())
			v[0] = s->color.a;
	};
	node->setter = [h](const Floats &v) {
		if (SpriteRenderer *s = h.Get())
			s->color.a = v[0];
	};
	node->to = {alpha, 0, 0, 0};
	return Make(world, std::move(node), "Fade");
}

Tween Tween::To(World &world, TweenTarget target, std::function<float()> getter, std::function<void(float)> setter, float to, float duration)
{
	auto node = MakeNode(world, std::move(target), 1, duration);
	// An empty function is left unwrapped. A lambda around it would count as set, slip past the
	// setter check in Make and throw std::bad_function_call when called. The overloads below
	// follow the same rule.
	if (getter)
		node->getter = [g = std::move(getter)](Floats &v) { v[0] = g(); };
	if (setter)
		node->setter = [s = std::move(setter)](const Floats &v) { s(v[0]); };
	node->to = {to, 0, 0, 0};
	return Make(world, std::move(node), "To");
}

Tween Tween::To(World &world, TweenTarget target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration)
{
	auto node = MakeNode(world, std::move(target), 2, duration);
	if (getter)
		node->getter = [g = std::move(getter)](Floats &v) {
			const Vec2 value = g();
			v = {value.x, value.y, 0, 0};
		};
	if (setter)
		node->setter = [s = std::move(setter)](const Floats &v) { s({v[0], v[1]}); };
	node->to = {to.x, to.y, 0, 0};
	return Make(world, std::move(node), "To");
}

Tween Tween::To(World &world, TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration)
{
	auto node = MakeNode(world, std::move(target), 3, duration);
	if (getter)
		node->getter = [g = std::move(getter)](Floats &v) { v = Pack(g()); };
	if (setter)
		node->setter = [s = std::move(setter)](const Floats &v) { s(Unpack3(v)); };
	node->to = Pack(to);
	return Make(world, std::move(node), "To");
}

Tween Tween::To(World &world, TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration)
{
	auto node = MakeNode(world, std::move(target), 4, duration);
	if (getter)
		node->getter = [g = std::move(getter)](Floats &v) {
			const Color c = g();
			v = {c.r, c.g, c.b, c.a};
		};
	if (setter)
		node->setter = [s = std::move(setter)](const Floats &v) { s({v[0], v[1], v[2], v[3]}); };
	node->to = {to.r, to.g, to.b, to.a};
	return Make(world, std::move(node), "To");
}

Tween Tween::Punch(World &world, TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration, int vibrato,
	float elasticity)
{
	auto node = MakeNode(world, std::move(target), 3, duration);
	if (getter)
		node->getter = [g = std::move(getter)](Floats &v) { v = Pack(g()); };
	if (setter)
		node->setter = [s = std::move(setter)](const Floats &v) { s(Unpack3(v)); };
	// Also supplies the end value slot, which this method does not fill itself.
	MakePunch(*node, punch, vibrato, elasticity);
	return Make(world, std::move(node), "Punch");
}

Tween Tween::Value(World &world, TweenTarget target, float from, float to, float duration, std::function<void(float)> onValue)
{
	auto node = MakeNode(world, std::move(target), 1, duration);
	if (onValue)
		node->setter = [s = std::move(onValue)](const Floats &v) { s(v[0]); };
	// With no getter there is no present value to read, so the start must be stored with its flag.
	// A count from 0 to 100 holds 0 and 100 in the first slots, with one float in use.
	node->from = {from, 0, 0, 0};
	node->hasFrom = true;
	node->to = {to, 0, 0, 0};
	return Make(world, std::move(node), "Value");
}

// The cast is unchecked, so a handle made for another kind of node would be undefined behaviour. A
// null node stays null, which the callers test for.
TweenPropertyNode *Tween::Property() const
{
	// Tween handles are only ever made for property nodes.
	return static_cast<TweenPropertyNode *>(Node());
}

Tween &Tween::SetEase(Ease ease)
{
	if (TweenPropertyNode *n = Property())
		n->ease = ease;
	return *this;
}

// Stores the floats in the layout the factory chose and leaves the number in use as it was, so the
// From overload has to match the tween's value type. From(0.5f) stores (0.5, 0, 0, 0); to start a
// three-axis scale evenly, pass a Vec3 of 0.5, 0.5, 0.5.
Tween &Tween::SetFrom(float a, float b, float c, float d)
{
	if (TweenPropertyNode *n = Property()) {
		n->from = {a, b, c, d};
		n->hasFrom = true;
	}
	return *this;
}

Tween &Tween::From(float value)
{
	return SetFrom(value, 0, 0, 0);
}
Tween &Tween::From(Vec2 value)
{
	return SetFrom(value.x, value.y, 0, 0);
}
Tween &Tween::From(Vec3 value)
{
	return SetFrom(value.x, value.y, value.z, 0);
}
Tween &Tween::From(Color value)
{
	return SetFrom(value.r, value.g, value.b, value.a);
}

// Only the flag changes and the stored end value stays as given, so it makes no difference here
// whether this is called before or after From.
Tween &Tween::SetRelative(bool relative)
{
	if (TweenPropertyNode *n = Property())
		n->relative = relative;
	return *this;
}

}  // namespace Engine
