#pragma once

#include "engine/Handle.h"
#include "engine/ui/UiComponent.h"

#include <vector>

namespace Engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off. Unless switching off is allowed,
// a click on the toggle that is on leaves it on.
class ToggleGroup : public UiComponent {
public:
	bool allowSwitchOff = false;

	UiKind Kind() const override { return UiKind::Other; }

	// Whether any live toggle of the group is on.
	bool AnyTogglesOn() const;
	// The live toggles of the group that are on.
	std::vector<Toggle *> ActiveToggles() const;
	// Turns every toggle of the group off (their change listeners hear it).
	void SetAllTogglesOff();
	// The live toggles of the group, in joining order.
	std::vector<Toggle *> Toggles() const;

private:
	friend class Toggle;
	void Join(Toggle &toggle);
	void Leave(Toggle &toggle);
	// A member turned on: the others turn off.
	void TurnedOn(Toggle &toggle);

	std::vector<Handle<Toggle>> members;
};

}  // namespace Engine
