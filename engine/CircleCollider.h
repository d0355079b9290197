#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A circular trigger area on an object; the world reports its contacts to the object's components.
class CircleCollider : public Component {
public:
	// Centre relative to the object, in its local units.
	Vec2 offset;
	// Radius in local units; scaled by the object's world scale.
	float radius = 0.5f;

	// Centre in world space.
	Vec2 WorldCenter() const;
	// Radius in world space.
	float WorldRadius() const;

protected:
	void OnEnable() override;
	void OnDisable() override;
};

}  // namespace Engine
