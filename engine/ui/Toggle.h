#pragma once

#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// An on/off control. A click flips it while interactable; in a group, turning it on turns the others off.
// Change listeners hear the new state each time it changes.
class Toggle : public Selectable {
public:
	UiEvent<bool> onValueChanged;
	// Drawn only while on (it is enabled and disabled with the state), when set.
	Handle<Graphic> graphic;

	// Whether it is on.
	bool IsOn() const { return isOn; }
	// Sets the state; listeners hear it when it changes.
	void SetIsOn(bool value);
	// Sets the state without telling the listeners.
	void SetIsOnWithoutNotify(bool value);
	// The group it belongs to, or null.
	ToggleGroup *Group() const { return group.Get(); }
	// Joins a group (null: leaves its group). Joining while on turns the group's other toggles off.
	void SetGroup(ToggleGroup *value);

	void OnPointerClick(const PointerEvent &) override { Click(); }
	// Flips the toggle as a click would (nothing happens when it is not interactable).
	void Click();

protected:
	void OnDestroy() override;

private:
	void Set(bool value, bool notify);
	void ShowGraphic();

	bool isOn = false;
	Handle<ToggleGroup> group;
};

}  // namespace Engine
