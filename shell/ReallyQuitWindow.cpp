/*
 * Carries out the quit window's answers: end the program, leave the match, or clear the hub's
 * restart flag and close.
 */
#include "shell/ReallyQuitWindow.h"

#include "data/DataController.h"
#include "shell/LobbyReturn.h"

namespace Game {

void ReallyQuitWindow::QuitGame()
{
	GetWorld().Quit();
}

void ReallyQuitWindow::LobbyQuit()
{
	LobbyReturn::LeaveMatch();
}

void ReallyQuitWindow::RestartClose()
{
	DataController::Instance().isRestartWindowOpened = false;
	Close();
}

}  // namespace Game
