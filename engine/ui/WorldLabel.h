#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawItem.h"

#include <string>

namespace Engine {

// A text standing in the world (a name tag over a runner), drawn over the world's sprites at its object's
// place as the main camera sees it. Sizes are world units; a picture beside it is a SpriteRenderer.
class WorldLabel : public Component {
public:
	std::string text;
	Color color = Color::White();
	// Height of the letters in world units, before the object's scale.
	float fontSize = 0.3f;
	TextAlignment alignment = TextAlignment::MiddleCenter;
	// The box the text sits in, in world units, centred on the object.
	Vec2 size{2, 0.5f};
	// Whether long lines break to fit the box's width; a name stays on one line.
	bool wrap = true;
	// Higher orders draw on top of other labels.
	int sortingOrder = 0;
};

}  // namespace Engine
