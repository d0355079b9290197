#pragma once

#include "engine/Math.h"

#include <memory>

namespace Engine {

class Object;

// Position, rotation and scale of an object relative to its parent, and the world values derived from them.
class Transform {
public:
	explicit Transform(Object &owner) : owner(owner) {}
	Transform(const Transform &) = delete;
	Transform &operator=(const Transform &) = delete;

	// The object this transform belongs to.
	Object &GetObject() const { return owner; }
	// The parent's transform, or null at the root.
	Transform *Parent() const;
	// Re-parents the owner; keeps the world position, rotation and scale unless told otherwise.
	void SetParent(Transform *parent, bool keepWorld = true);

	Vec3 LocalPosition() const { return localPosition; }
	void SetLocalPosition(Vec3 value) { localPosition = value; }
	Quat LocalRotation() const { return localRotation; }
	void SetLocalRotation(Quat value) { localRotation = value; }
	// Local rotation as Euler angles in degrees.
	Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
	void SetLocalEulerAngles(Vec3 deg) { localRotation = Quat::Euler(deg.x, deg.y, deg.z); }
	Vec3 LocalScale() const { return localScale; }
	void SetLocalScale(Vec3 value) { localScale = value; }

	// World position.
	Vec3 Position() const;
	void SetPosition(Vec3 world);
	// World rotation.
	Quat Rotation() const;
	void SetRotation(Quat world);
	// World rotation as Euler angles in degrees.
	Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
	// World scale, as the product of the scales up the chain.
	Vec3 LossyScale() const;

	// The world point of a local offset.
	Vec3 TransformPoint(Vec3 local) const;
	// The local offset of a world point.
	Vec3 InverseTransformPoint(Vec3 world) const;
	// Turns the local rotation by Euler angles in degrees about the object's own axes.
	void Rotate(Vec3 deg) { localRotation = localRotation * Quat::Euler(deg.x, deg.y, deg.z); }
	// Turns the world rotation by an angle in degrees about the world z axis.
	void RotateWorldZ(float deg) { SetRotation(Quat::AboutZ(deg) * Rotation()); }

	// The owner's liveness token (for handles).
	std::weak_ptr<char> Watch() const;

private:
	Object &owner;
	Vec3 localPosition;
	Quat localRotation;
	Vec3 localScale = Vec3::One();
};

}  // namespace Engine
