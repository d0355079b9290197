/*
 * Pointer clicks and clicks from code share one path, which checks interactability first.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click()
{
	if (IsInteractable())
		onClick.Invoke();
}

}  // namespace Engine
