#pragma once

#include "engine/Component.h"

namespace Game {

// Gives every button below its object a short bounce of its scale and a click sound on each click.
class ButtonBounceEffect : public Engine::Component {
public:
	// The scale the button bounces to.
	float bounceStrength = 1.2f;
	// Seconds of the whole bounce (out and back).
	float bounceTime = 0.3f;

protected:
	// Adds the bounce to the buttons among the object's descendants, inactive ones included.
	void Awake() override;
};

}  // namespace Game
