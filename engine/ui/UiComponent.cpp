/*
 * Enabling or disabling an interface component invalidates the layout, since Classify skips most
 * disabled ones.
 */
#include "engine/ui/UiComponent.h"

#include "engine/World.h"
#include "engine/ui/UiLayout.h"

namespace Engine {

void UiComponent::OnEnable()
{
	GetWorld().GetUi().Invalidate();
}

void UiComponent::OnDisable()
{
	GetWorld().GetUi().Invalidate();
}

}  // namespace Engine
