#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Game {

// Base of every modal panel: a copy of a window template placed under the main canvas, destroyed on close.
class Window : public Engine::Component {
public:
	// The actions that windows' layout records name on their close control and on their dimming
	// backdrop (what a person taps to be done with a window).
	static constexpr const char *CloseAction = "Close";
	static constexpr const char *BackdropAction = "ClosePanel";

	// Whether a tap on the window's background area closes it.
	bool closePanel = true;
	// At most one copy of this template may be open in the window list (set on the template).
	bool uniqueWindow = false;
	// On a copy of a unique template: the template it was made from (set by the window manager).
	Engine::TemplateRef UniqueWindowTemplate;
	// Whether opening the window plays the window sound (off for banners that have their own).
	bool openSound = true;

	// Called once the copy exists.
	virtual void OnOpen() {}
	// Called just before the copy is destroyed.
	virtual void OnClose() {}

	// Whether at most one copy of this window's template may be open in the window list.
	bool UniqueWindow() const { return uniqueWindow; }
	// Closes this window through the window manager.
	void Close();
	// The background area's action: closes the window when closePanel is set.
	void ClosePanel();
	// The button on a control of this window when it takes a tap: the window is open, the control active
	// and interactable, and every scale from the control up to the window whole again (grown in); else null.
	Engine::Button *TappableButton(Engine::Object *control) const;
};

}  // namespace Game
