/*
 * Derives world values from local ones by walking up the parents. Nothing is cached, so a parent's
 * change shows in its children at the next read, at a cost that grows with depth. World setters
 * take the parent's part out and store only a local value.
 */
#include "engine/Transform.h"

#include "engine/Object.h"

namespace Engine {

namespace {
// A zero scale has no inverse; that axis gives 0 instead of infinity or NaN.
Vec3 SafeDivide(Vec3 v, Vec3 s)
{
	auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
	return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform *Transform::Parent() const
{
	Object *parent = owner.Parent();
	return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform *parent, bool keepWorld)
{
	owner.SetParent(parent ? &parent->GetObject() : nullptr, keepWorld);
}

Vec3 Transform::Position() const
{
	const Transform *parent = Parent();
	return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world)
{
	const Transform *parent = Parent();
	localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const
{
	const Transform *parent = Parent();
	return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world)
{
	const Transform *parent = Parent();
	// Since world = parent * local, the parent's inverse must multiply from the left.
	localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vec3 Transform::LossyScale() const
{
	const Transform *parent = Parent();
	return parent ? parent->LossyScale().Scaled(localScale) : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const
{
	// Into each parent's space in turn, up to the root.
	Vec3 point = local;
	// Scale, rotate, then move: x 1 with scale 2, no rotation and position 3 gives 5.
	for (const Transform *t = this; t; t = t->Parent())
		point = t->localPosition + t->localRotation.Rotate(t->localScale.Scaled(point));
	return point;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
	const Transform *parent = Parent();
	const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
	return SafeDivide(localRotation.Inverse().Rotate(inParent - localPosition), localScale);
}

std::weak_ptr<char> Transform::Watch() const
{
	return owner.Watch();
}

}  // namespace Engine
