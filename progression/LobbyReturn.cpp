/*
 * Leads the player out of a match: LeaveMatch stops the progress sounds, clears the restart window
 * flag and saves, and RestartLevel then fades to black and loads the scene that Destination picks.
 * The save comes before the fade, so it does not wait for the scene change.
 */
#include "progression/LobbyReturn.h"

#include "data/DataController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "progression/ProgressController.h"
#include "shell/Effects.h"

namespace Game {

std::string LobbyReturn::Destination()
{
	return Engine::World::Current().Scenes().Has("Lobby") ? "Lobby" : "Game";
}

void LobbyReturn::RestartLevel()
{
	Engine::World &world = Engine::World::Current();
	const std::string scene = Destination();
	// The scene name is captured by copy, since the callback outlives this call.
	Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, [&world, scene] {
		if (world.Scenes().Has(scene))
			world.Scenes().Load(scene);
	});
}

void LobbyReturn::LeaveMatch()
{
	if (ProgressController *progress = ProgressController::Instance())
		progress->StopSounds();
	DataController &data = DataController::Instance();
	data.isRestartWindowOpened = false;
	data.SaveProgress();
	RestartLevel();
}

}  // namespace Game
