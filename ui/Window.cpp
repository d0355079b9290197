#include "ui/Window.h"

#include "ui/WindowManager.h"

namespace Game {

void Window::Close()
{
	WindowManager::Instance().Close(*this);
}

void Window::ClosePanel()
{
	if (closePanel)
		Close();
}

}  // namespace Game
