/*
 * Checks the stored answers and that a character is unlocked, then marks the request in the lobby
 * and opens the rate window after the delay.
 */
#include "shell/RateManager.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "shell/LobbyController.h"
#include "shell/RateAppWindow.h"
#include "ui/WindowManager.h"

namespace Game {

void RateManager::OnEnable()
{
	if (SaveManagerSafe::GetValue<bool>(StopOfferingKey, false) || DataController::Instance().charactersUnlocked <= 0)
		return;
	const Engine::LocalDateTime offered = SaveManagerSafe::GetValue<Engine::LocalDateTime>(OfferedAtKey, Engine::LocalDateTime{});
	if (offered.ticks == RateAppWindow::Today().ticks)
		return;
	// The mark stays up through the whole delay and falls once the window has been opened.
	if (LobbyController *lobby = LobbyController::Instance())
		lobby->rateAppRequestIncoming = true;
	Engine::TemplateRef window = rateAppWindow;
	Invoke(
		[window] {
			WindowManager::Instance().Open(window, true, true);
			// The lobby is looked up again, since it may have gone during the delay.
			if (LobbyController *lobby = LobbyController::Instance())
				lobby->rateAppRequestIncoming = false;
		},
		AskDelay);
}

}  // namespace Game
