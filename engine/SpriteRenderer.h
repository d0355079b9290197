#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace Engine {

// Draws a named sprite at its object's place in the world.
class SpriteRenderer : public Component {
public:
	std::string sprite;
	Color color = Color::White();
	// Higher orders draw on top.
	int sortingOrder = 0;
	// Size in local units before the object's scale.
	Vec2 size{1, 1};
	bool flipX = false;
};

}  // namespace Engine
