#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace Game {

// A click on a world object with a collider, ignored when the interface lies under the pointer.
class ObjectButton : public Engine::Component, public Engine::PointerHandler {
public:
	// Raised when the pointer goes down on the object's collider with no interface element over it.
	Engine::UiEvent<> onClick;

	bool TakesPress() const override { return true; }
	// The pointer went down on the collider.
	void OnPointerDown(const Engine::PointerEvent &event) override;
};

}  // namespace Game
