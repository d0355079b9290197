/*
 * Routes a window's close requests to the window manager and tells whether a control can take a
 * tap.
 */
#include "ui/Window.h"

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "ui/WindowManager.h"

namespace Game {

void Window::Close()
{
	WindowManager::Instance().Close(*this);
}

Engine::Button *Window::TappableButton(Engine::Object *control) const
{
	if (GetObject().IsDestroyed() || !IsActiveAndEnabled() || !control || !control->ActiveInHierarchy())
		return nullptr;
	Engine::Button *button = control->GetComponent<Engine::Button>();
	if (!button || !button->IsInteractable())
		return nullptr;
	for (const Engine::Object *o = control; o; o = o->Parent()) {
		// While the window grows in, 0.5 refuses the tap but the overshoot to 1.1 passes.
		if (o->GetTransform().LocalScale().x < 0.999f)
			return nullptr;
		// Tested after the scale, so the window's own scale counts but its parents' do not.
		if (o == &GetObject())
			break;
	}
	return button;
}

void Window::ClosePanel()
{
	if (closePanel)
		Close();
}

}  // namespace Game
