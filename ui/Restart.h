#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

#include <string>

namespace Game {

// Ends a match and goes back to the lobby through the scene loader.
class Restart : public Engine::Component {
public:
	// The scene a return goes to.
	static constexpr const char *LobbyScene = "Lobby";
	// The quit-confirmation template (not used by the operations).
	Engine::TemplateRef reallyQuitWindow;

	// The live Restart of the scene, or null.
	static Restart *Instance();
	// The match is over (the results' continue): a 1 s fade to black and the "lobby_quit" screen.
	static void RestartLevel();
	// Leaves a running match: stops the bar's sounds, clears the quit flag, saves, fades and goes back.
	static void LobbyQuit();
	// The scene a return loads: "Lobby" when registered, else "Game" (a build without the lobby).
	static std::string Destination();
	// The in-game quit control: the back key's question, and the player's runner held while it is open.
	void ShowReallyQuitWindow();

protected:
	void Awake() override;
};

}  // namespace Game
