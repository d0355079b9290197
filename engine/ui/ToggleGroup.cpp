/*
 * Tracks toggles through handles and switches the others off when one turns on. Toggle calls in
 * through Join, Leave and TurnedOn; the group answers with SetIsOn(false), which does not lead
 * back to TurnedOn.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Join(Toggle &toggle)
{
	// Dead handles are dropped just here and in Leave, so the queries must skip them.
	std::erase_if(members, [](const Handle<Toggle> &h) { return !h; });
	for (const Handle<Toggle> &h : members)
		if (h.Get() == &toggle)
			return;
	members.emplace_back(toggle);
}

void ToggleGroup::Leave(Toggle &toggle)
{
	std::erase_if(members, [&](const Handle<Toggle> &h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle &toggle)
{
	// By index: a change listener may make toggles join while the others turn off.
	for (std::size_t i = 0; i < members.size(); ++i) {
		Toggle *other = members[i].Get();
		// The toggle that turned on already reads as on, so without the identity test it would be
		// switched off too.
		if (other && other != &toggle && other->IsOn())
			other->SetIsOn(false);
	}
}

bool ToggleGroup::AnyTogglesOn() const
{
	return std::any_of(members.begin(), members.end(), [](const Handle<Toggle> &h) { return h && h->IsOn(); });
}

std::vector<Toggle *> ToggleGroup::ActiveToggles() const
{
	std::vector<Toggle *> out;
	for (const Handle<Toggle> &h : members)
		if (Toggle *t = h.Get(); t && t->IsOn())
			out.push_back(t);
	return out;
}

std::vector<Toggle *> ToggleGroup::Toggles() const
{
	std::vector<Toggle *> out;
	for (const Handle<Toggle> &h : members)
		if (Toggle *t = h.Get())
			out.push_back(t);
	return out;
}

void ToggleGroup::SetAllTogglesOff()
{
	// SetIsOn does not look at allowSwitchOff, so this empties even a group that refuses such
	// clicks.
	for (std::size_t i = 0; i < members.size(); ++i)
		if (Toggle *t = members[i].Get(); t && t->IsOn())
			t->SetIsOn(false);
}

}  // namespace Engine
