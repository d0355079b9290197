#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Engine {

// A clickable control: raises onClick when pressed and released on it while interactable.
// Listeners added with the scene stay when the run-time ones are removed (onClick.RemoveAllListeners()).
class Button : public Selectable {
public:
	UiEvent<> onClick;
	// What a click does, as the layout record that bound it names it ("Play"), with the record's
	// argument; empty when code binds the button. Lets a caller find a control by what it does.
	std::string action;
	int actionArgument = 0;

	// Clicks the button as the pointer would (nothing happens when it is not interactable).
	void Click();
	void OnPointerClick(const PointerEvent &) override { Click(); }
};

}  // namespace Engine
