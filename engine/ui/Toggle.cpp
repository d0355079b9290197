/*
 * Keeps a toggle's state, its graphic and its group in step. State changes go through Set, which
 * shows or hides the graphic, lets the group turn the others off and then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value)
{
	Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
	Set(value, false);
}

void Toggle::Set(bool value, bool notify)
{
	// Setting the same state again neither notifies nor reaches the group.
	if (value == isOn)
		return;
	isOn = value;
	ShowGraphic();
	if (isOn)
		if (ToggleGroup *g = group.Get())
			g->TurnedOn(*this);
	if (notify)
		onValueChanged.Invoke(isOn);
}

void Toggle::ShowGraphic()
{
	if (Graphic *g = graphic.Get())
		g->SetEnabled(isOn);
}

void Toggle::SetGroup(ToggleGroup *value)
{
	if (group.Get() == value)
		return;
	if (ToggleGroup *old = group.Get())
		old->Leave(*this);
	// Stored before TurnedOn runs listeners, so they already see the new group.
	group = Handle<ToggleGroup>(value);
	if (value) {
		value->Join(*this);
		if (isOn)
			value->TurnedOn(*this);
	}
}

void Toggle::Click()
{
	if (!IsInteractable())
		return;
	// In a group that must keep one toggle on, the one that is on stays on.
	if (isOn)
		if (ToggleGroup *g = group.Get(); g && !g->allowSwitchOff)
			return;
	SetIsOn(!isOn);
}

void Toggle::OnDestroy()
{
	if (ToggleGroup *g = group.Get())
		g->Leave(*this);
}

}  // namespace Engine
