/*
 * Decides whether a control reacts, from its own state and the canvas groups on its object and
 * above.
 */
#include "engine/ui/Selectable.h"

#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const
{
	if (!interactable || !IsActiveAndEnabled())
		return false;
	for (const Object *o = &GetObject(); o; o = o->Parent()) {
		const CanvasGroup *group = o->GetComponent<CanvasGroup>();
		if (!group || !group->IsActiveAndEnabled())
			continue;
		if (!group->interactable)
			return false;
		// Groups further up no longer count, even those that forbid interaction.
		if (group->ignoreParentGroups)
			break;
	}
	return true;
}

}  // namespace Engine
