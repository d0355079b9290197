#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace Game {

// Spins its object about its forward (view) axis.
class ObjectRotator : public Engine::Component {
public:
	// Degrees per second; positive turns clockwise on screen.
	float rotationSpeed = 90.0f;
	// The transform turned (its own one).
	Engine::Handle<Engine::Transform> transformToRotate;

protected:
	void Awake() override;
	void Update() override;
};

}  // namespace Game
