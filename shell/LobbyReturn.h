#pragma once

#include <string>

namespace Game {

// The way back from a finished or abandoned match: a one-second fade to black, then the "Lobby" scene,
// or, in a build whose lobby is not registered, the "Game" scene again for the next match.
class LobbyReturn {
public:
	// The match is over (the results' continue): fade and go back.
	static void RestartLevel();
	// The player leaves a running match: tells every LeaveMatchListener, clears the quit flag, saves, fades, goes back.
	static void LeaveMatch();
	// The scene a return loads: "Lobby" when registered, else "Game".
	static std::string Destination();
};

}  // namespace Game
