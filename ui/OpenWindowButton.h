#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace Game {

// A button that opens a given window template through the window list (unforced).
class OpenWindowButton : public Engine::Component {
public:
	// The window template the button opens.
	Engine::TemplateRef window;

	// The button's click action.
	void OpenWindow();
};

}  // namespace Game
