#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

// Fades and locks a whole branch of the interface: its alpha multiplies every element below it,
// and it can make the branch ignore or let through pointer hits.
class CanvasGroup : public UiComponent {
public:
	float alpha = 1;
	// Whether the controls below may be used.
	bool interactable = true;
	// Whether the elements below take pointer hits.
	bool blocksRaycasts = true;
	// Whether groups above this one are ignored.
	bool ignoreParentGroups = false;

	UiKind Kind() const override { return UiKind::CanvasGroup; }
};

}  // namespace Engine
