/*
 * Turns a press on a world object into onClick, unless the event system finds interface at the
 * pointer; one hit or one positive check is enough to drop the press.
 */
#include "ui/ObjectButton.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace Game {

void ObjectButton::OnPointerDown(const Engine::PointerEvent &event)
{
	Engine::EventSystem &events = GetWorld().GetEventSystem();
	std::vector<Engine::Object *> hits;
	events.RaycastAll(event.position, hits);
	if (!hits.empty() || events.IsPointerOverInterface() || events.IsPointerOverInterface(0))
		return;
	onClick.Invoke();
}

}  // namespace Game
