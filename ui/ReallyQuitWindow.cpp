/*
 * Carries out the answers to the quit question: end the application, leave through Restart, or
 * cancel and close.
 */
#include "ui/ReallyQuitWindow.h"

#include "data/DataController.h"
#include "ui/Restart.h"

namespace Game {

void ReallyQuitWindow::QuitGame()
{
	GetWorld().Quit();
}

void ReallyQuitWindow::LobbyQuit()
{
	Restart::LobbyQuit();
}

void ReallyQuitWindow::RestartClose()
{
	DataController::Instance().isRestartWindowOpened = false;
	Close();
}

}  // namespace Game
