/*
 * Takes the player out of a match by fading to black and handing the destination scene to
 * SceneLoader. RestartLevel does just that, while LobbyQuit first tells the listeners and saves
 * the progress. Both are static and work on the current world, so they need no live Restart.
 */
#include "ui/Restart.h"

#include "common/LiveInstance.h"
#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "ui/Effects.h"
#include "ui/LeaveMatchListener.h"
#include "ui/PlayerInputController.h"
#include "ui/SceneLoader.h"

#include <vector>

namespace Game {

Restart *Restart::Instance()
{
	return LiveInstance<Restart>();
}

void Restart::Awake()
{
	GetWorld().SetInstance<Restart>(this);
}

std::string Restart::Destination()
{
	return Engine::World::Current().Scenes().Has(LobbyScene) ? LobbyScene : "Game";
}

void Restart::RestartLevel()
{
	Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, nullptr);
	SceneLoader::QuitWithLoadScreen(Destination());
}

void Restart::LobbyQuit()
{
	// The progress bar among them stops its sounds.
	std::vector<LeaveMatchListener *> listeners;
	// Listeners are gathered first and called afterwards, so one that creates or destroys objects
	// does not disturb this walk over the object list.
	for (const auto &object : Engine::World::Current().Objects())
		if (!object->IsDestroyed())
			object->GetComponents(listeners);
	for (LeaveMatchListener *listener : listeners)
		listener->OnLeaveMatch();
	DataController &data = DataController::Instance();
	data.isRestartWindowOpened = false;
	// Progress is saved before the scene change is requested, while the match scene is still
	// there.
	data.SaveProgress();
	Effects::FadeScreen(Engine::Color::Black(), 0, 1, 1, nullptr);
	SceneLoader::QuitWithLoadScreen(Destination());
}

void Restart::ShowReallyQuitWindow()
{
	if (PlayerInputController *input = GetWorld().FindObjectOfType<PlayerInputController>())
		input->ShowTip();
	DataController::Instance().isRestartWindowOpened = true;
}

}  // namespace Game
