#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {
class PopUpNotifyWindow;
}

namespace App {

// What the browser's game does around a person playing, with no browser in it, so that a recording
// of a browser's run replays headless to the same end: installs the game and opens the lobby, gives
// one JSON line for each match whose results show, and tells the player in the game's notice window
// when the progress cannot be saved or saved data could not be read.
class BrowserRun {
public:
	// What the page knows of the browser's storage (bits of AfterFrame's argument): the progress cannot
	// be saved now (the storage could not be loaded, is full or fails); saved entries could not be read
	// and were kept aside.
	static constexpr int CannotSave = 1;
	static constexpr int KeptAside = 2;

	// Installs every scene and template of the game and loads the lobby.
	explicit BrowserRun(Engine::World &world);

	// After each animation frame, with the page's storage problems: the match line when a match's
	// results showed in this frame.
	std::optional<std::string> AfterFrame(int storageProblems);
	// Matches whose results showed.
	int Matches() const { return matches; }
	// The notice window that is open, or null.
	Game::PopUpNotifyWindow *OpenNotice() const;

private:
	void TellStorageProblems(int storageProblems);

	Engine::World &world;
	int matches = 0;
	bool resultsShown = false;
	// Storage notices waiting for the lobby, and what has been told.
	std::vector<const char *> notices;
	int lobbyFrames = 0;
	bool cannotSaveTold = false;
	bool keptAsideTold = false;
};

}  // namespace App
