/*
 * Watches the back key each frame and lets it either close an open window or ask a quit question
 * chosen by the active scene. Both questions share one template and go through OpenQuestion, which
 * fills in the text and binds the confirming button.
 */
#include "ui/PlayerInputController.h"

#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"
#include "ui/ReallyQuitWindow.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

namespace Game {

void PlayerInputController::Update()
{
	if (GetWorld().GetInput().BackKeyDown())
		ShowTip();
}

void PlayerInputController::ShowTip()
{
	// An open window takes the key press first, so pressing back on the quit question closes it
	// instead of stacking another.
	if (Window *open = GetWorld().FindObjectOfType<Window>()) {
		open->Close();
		return;
	}
	if (GetWorld().Scenes().ActiveName() == "Lobby")
		OpenQuitAppTip();
	else
		OpenLeaveGameTip();
}

void PlayerInputController::OpenQuitAppTip()
{
	OpenQuestion("quit_game_tip", true);
}

void PlayerInputController::OpenLeaveGameTip()
{
	OpenQuestion("sure_quit", false);
}

void PlayerInputController::OpenQuestion(const char *key, bool quitApplication)
{
	if (!reallyQuitWindow)
		reallyQuitWindow = GetWorld().GetResources().FindTemplate(QuitWindowName);
	auto *question = dynamic_cast<ReallyQuitWindow *>(WindowManager::Instance().Open(reallyQuitWindow, true, true));
	if (!question)
		return;
	if (Engine::Text *tip = question->tipText.Get())
		tip->text = LocalizationSystem::Localize(key);
	Engine::Button *button = question->quitButton.Get();
	if (!button)
		return;
	// Listeners already on the button are dropped, so a click runs just the action bound here.
	button->onClick.RemoveAllListeners();
	// The listener holds a handle, not the raw pointer, and does nothing once the window is gone.
	Engine::Handle<ReallyQuitWindow> self(question);
	button->onClick.AddListener([self, quitApplication] {
		if (ReallyQuitWindow *w = self.Get()) {
			if (quitApplication)
				w->QuitGame();
			else
				w->LobbyQuit();
		}
	});
}

}  // namespace Game
