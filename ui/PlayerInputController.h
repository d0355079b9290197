#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace Game {

// The back key: closes an open window, else asks whether to quit the game (lobby) or leave the match.
class PlayerInputController : public Engine::Component {
public:
	// The registered quit question used when no template is set.
	static constexpr const char *QuitWindowName = "ReallyQuitWindow";
	// The quit-confirmation template (a ReallyQuitWindow).
	Engine::TemplateRef reallyQuitWindow;

	// Closes the first window found, else opens the scene's quit question.
	void ShowTip();
	// Opens "quit_game_tip", whose button quits the application.
	void OpenQuitAppTip();
	// Opens "sure_quit", whose button leaves the match for the lobby.
	void OpenLeaveGameTip();

protected:
	void Update() override;

private:
	void OpenQuestion(const char *key, bool quitApplication);
};

}  // namespace Game
