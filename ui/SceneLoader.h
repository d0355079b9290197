#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
struct SceneLoad;
}  // namespace Engine

namespace Game {

// Switches scenes behind a load screen: loads the next scene in the background with its activation
// held, plays the load screen's sequence (the simulated search before a match, a leaving text on the
// way back) and then lets the scene take over. One loader is registered per run and survives scene changes.
class SceneLoader : public Engine::Component {
public:
	// Why a load screen is shown: the search for opponents, or the return to the lobby.
	static constexpr int ReasonSearch = 0;
	static constexpr int ReasonLobbyReturn = 2;
	// The name the load-screen template is registered under.
	static constexpr const char *LoadScreenTemplate = "LoadScreen";
	// Total length of the simulated search, in seconds.
	static constexpr float searchingTime = 3;

	// The load screen; its LoadingScreen lies on a direct child of its root.
	Engine::TemplateRef loadScreen;
	// The canvas the load-screen copy is placed under (the loader's own surviving canvas when set).
	Engine::Handle<Engine::Canvas> mainCanvas;
	// Localization keys of the search texts not yet shown in this search.
	std::vector<std::string> funTextArray;
	// The background load in progress, or nothing.
	std::shared_ptr<Engine::SceneLoad> loadOperation;

	// The registered loader; when there is none, a loader with its own canvas and the registered
	// load-screen template is made and registered.
	static SceneLoader &Instance();
	// Whether a load request runs and its sequence has not yet let the scene activate.
	static bool IsLoading();
	// Loads a scene behind the search screen (three search texts, more while part of the assets is
	// still downloading, then "players_found").
	static void LoadSceneWithLoadScreen(const std::string &sceneName);
	// Loads a scene behind the "lobby_quit" screen.
	static void QuitWithLoadScreen(const std::string &sceneName);

	// Shows the load screen, starts the background load and the reason's sequence; ignored while a load runs.
	void ActivateLoadScreen(const std::string &sceneName, int reason, bool useLoadScreen);
	// Refills the search texts: "search_fun_text_01" to "search_fun_text_05".
	void SetFunText();
	// The canvas for the load screen: mainCanvas, else the first canvas found (remembered).
	Engine::Canvas *MainCanvas();

protected:
	void Awake() override;
	void Start() override;

private:
	Engine::Routine Search();
	Engine::Routine LobbyReturn();
	// Shows a search text drawn from those not yet shown and takes it off the list; returns its key.
	std::string ShowFunText();
	// Lets the held scene activate and ends the load.
	void Release();
	bool registered = false;
};

}  // namespace Game
