#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// A clickable control: raises onClick when pressed and released on it while interactable.
// Listeners added with the scene stay when the run-time ones are removed (onClick.RemoveAllListeners()).
class Button : public Selectable {
public:
	UiEvent<> onClick;

	// Clicks the button as the pointer would (nothing happens when it is not interactable).
	void Click();
	void OnPointerClick(const PointerEvent &) override { Click(); }
};

}  // namespace Engine
