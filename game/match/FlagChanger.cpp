#include "game/match/FlagChanger.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "game/match/Layers.h"

#include <algorithm>

namespace Game {

FlagChanger::SwitchFlag::Token FlagChanger::SwitchFlag::Add(Listener listener)
{
	const Token token = nextToken++;
	listeners.push_back({token, std::move(listener)});
	return token;
}

void FlagChanger::SwitchFlag::Remove(Token token)
{
	std::erase_if(listeners, [token](const Entry &e) { return e.token == token; });
}

void FlagChanger::SwitchFlag::Invoke(bool newState)
{
	if (listeners.empty())
		return;
	// A listener may add or remove listeners (or end the zone's owner): call a snapshot, and only
	// those still registered when their turn comes.
	const std::vector<Entry> snapshot = listeners;
	for (const Entry &e : snapshot) {
		const bool registered = std::any_of(listeners.begin(), listeners.end(), [&](const Entry &l) { return l.token == e.token; });
		if (registered && e.listener)
			e.listener(newState);
	}
}

void FlagChanger::Awake()
{
	Engine::Object &object = GetObject();
	if (object.Layer() == Layers::Default)
		object.SetLayer(Layers::BotZone);
	Layers::Configure(GetWorld().Contacts());
}

void FlagChanger::OnDisable()
{
	// A switched-off zone forgets what it held: it no longer changes its flag.
	triggerAmount = 0;
	somethingInside = false;
}

void FlagChanger::OnTriggerEnter(Engine::CircleCollider &)
{
	if (!IsActiveAndEnabled())
		return;
	// Two contacts that begin before either was seen lasting (the same frame) both count.
	if (somethingInside || triggerAmount > 0)
		++triggerAmount;
	else
		triggerAmount = 1;
	onFlagSwitched.Invoke(true);
}

void FlagChanger::OnTriggerStay(Engine::CircleCollider &)
{
	if (!IsActiveAndEnabled())
		return;
	somethingInside = true;
}

void FlagChanger::OnTriggerExit(Engine::CircleCollider &)
{
	if (!IsActiveAndEnabled())
		return;
	somethingInside = false;
	--triggerAmount;
	if (triggerAmount <= 0)
		onFlagSwitched.Invoke(false);
}

}  // namespace Game
