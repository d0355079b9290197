#pragma once

#include "engine/Component.h"

namespace Game {

// Stands in for the controls tip: when enabled it lets the world move at once and removes itself.
class FakeController : public Engine::Component {
protected:
	void OnEnable() override;
};

}  // namespace Game
