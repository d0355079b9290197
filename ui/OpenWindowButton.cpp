/*
 * Passes the button's window template to the window manager on a click.
 */
#include "ui/OpenWindowButton.h"

#include "ui/Window.h"
#include "ui/WindowManager.h"

namespace Game {

void OpenWindowButton::OpenWindow()
{
	WindowManager::Instance().Open(window, false, true);
}

}  // namespace Game
