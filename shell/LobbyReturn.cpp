/*
 * Ends a match by fading out and loading the next scene; LeaveMatch notifies listeners and saves
 * first, then continues through RestartLevel.
 */
#include "shell/LobbyReturn.h"

#include "data/DataController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "shell/Effects.h"
#include "shell/LeaveMatchListener.h"

#include <vector>

namespace Game {

std::string LobbyReturn::Destination()
{
	return Engine::World::Current().Scenes().Has("Lobby") ? "Lobby" : "Game";
}

void LobbyReturn::RestartLevel()
{
	Engine::World &world = Engine::World::Current();
	const std::string scene = Destination();
	// The scene name is captured by copy because this function's locals are gone before the fade
	// ends.
	Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, [&world, scene] {
		if (world.Scenes().Has(scene))
			world.Scenes().Load(scene);
	});
}

void LobbyReturn::LeaveMatch()
{
	std::vector<LeaveMatchListener *> listeners;
	for (const auto &object : Engine::World::Current().Objects())
		object->GetComponents(listeners);
	// Called after the walk, so a listener that creates objects cannot disturb it.
	for (LeaveMatchListener *listener : listeners)
		listener->OnLeaveMatch();
	DataController &data = DataController::Instance();
	data.isRestartWindowOpened = false;
	data.SaveProgress();
	RestartLevel();
}

}  // namespace Game
