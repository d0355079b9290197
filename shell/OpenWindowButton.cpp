/*
 * Opens the window set on the button through the window manager.
 */
#include "shell/OpenWindowButton.h"

#include "shell/Window.h"
#include "shell/WindowManager.h"

namespace Game {

void OpenWindowButton::OpenWindow()
{
	WindowManager::Instance().Open(window, false, true);
}

}  // namespace Game
