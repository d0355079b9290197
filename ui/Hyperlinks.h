#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Game {

// Makes the links of the text widget on its object clickable: a click on a link opens its address.
class Hyperlinks : public Engine::Component, public Engine::PointerHandler {
public:
	bool TakesPress() const override { return true; }
	// Opens the link under the click point, if any.
	void OnPointerClick(const Engine::PointerEvent &event) override;
};

}  // namespace Game
