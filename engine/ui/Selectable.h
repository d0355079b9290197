#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

// Base of the interface controls (buttons, toggles, input fields): takes presses and can be made
// non-interactable, by itself or by a group above it. A non-interactable control still takes the
// press (nothing behind it is hit) but does nothing with it.
class Selectable : public UiComponent, public PointerHandler {
public:
	bool interactable = true;

	UiKind Kind() const override { return UiKind::Selectable; }
	bool TakesPress() const override { return true; }

	// Whether it is interactable, enabled, active, and no group above forbids it.
	bool IsInteractable() const;
};

}  // namespace Engine
