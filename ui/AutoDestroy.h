#pragma once

#include "engine/Component.h"

namespace Game {

// Removes its object a fixed time after it was created.
class AutoDestroy : public Engine::Component {
public:
	// Seconds until the object is destroyed.
	float time = 1.0f;

protected:
	void Awake() override;
};

}  // namespace Game
