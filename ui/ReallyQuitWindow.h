#pragma once

#include "engine/Handle.h"
#include "ui/Window.h"

namespace Engine {
class Button;
class Text;
}

namespace Game {

// The question whether to quit the game or leave the match; its opener binds the quit button.
class ReallyQuitWindow : public Window {
public:
	// The action its record names on the cancel control.
	static constexpr const char *CancelAction = "RestartClose";
	// The confirming button; its click action is set by whoever opens the window.
	Engine::Handle<Engine::Button> quitButton;
	// The question's text.
	Engine::Handle<Engine::Text> tipText;

	// Quits the application.
	void QuitGame();
	// Leaves the match for the lobby.
	void LobbyQuit();
	// The cancel control: clears the restart-window flag of the data hub and closes the window.
	void RestartClose();
};

}  // namespace Game
