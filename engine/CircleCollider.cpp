/*
 * Places a collider's circle in world space for the contact system, which it joins when enabled
 * and leaves when disabled.
 */
#include "engine/CircleCollider.h"

#include "engine/ContactSystem.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vec2 CircleCollider::WorldCenter() const
{
	return GetTransform().TransformPoint({offset.x, offset.y, 0}).XY();
}

float CircleCollider::WorldRadius() const
{
	const Vec3 s = GetTransform().LossyScale();
	// The larger axis wins: radius 0.5 at scale (-2, 1) gives 1.
	return radius * std::max(std::abs(s.x), std::abs(s.y));
}

void CircleCollider::OnEnable()
{
	GetWorld().Contacts().Register(*this);
}

void CircleCollider::OnDisable()
{
	GetWorld().Contacts().Unregister(*this);
}

}  // namespace Engine
