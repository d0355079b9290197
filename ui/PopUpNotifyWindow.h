#pragma once

#include "engine/Handle.h"
#include "ui/Window.h"

#include <string>

namespace Engine {
class Text;
}

namespace Game {

// A short notice that shows a localized message and closes itself 2 seconds later (or, for a message
// the player must not miss, stays until it is closed).
class PopUpNotifyWindow : public Window {
public:
	// The text widget of the notice.
	Engine::Handle<Engine::Text> notifyLabel;
	// The localization key of the notice.
	std::string notifyTxt;
	// Seconds until the notice closes itself; 0 keeps it open until the player closes it.
	float closeAfterSeconds = 2;

	// Stores the key and shows it.
	void Init(const std::string &notifyTxt);
	// Shows the localized text of the key and starts the closing routine (when it closes itself).
	void Repaint();
	// The notice's own close control.
	void Back();

private:
	Engine::Routine CloseLater();
};

}  // namespace Game
