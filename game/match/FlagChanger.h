#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Game {

// A bot's sensing zone: counts the hazards inside its trigger collider and tells its listeners
// when the flag rises (a contact begins) and when it falls (the last contact ends).
class FlagChanger : public Engine::Component {
public:
	// A multicast callback taking the new flag state; listeners are called in the order they were added.
	class SwitchFlag {
	public:
		using Listener = std::function<void(bool newState)>;
		// Identifies one added listener, for removal.
		using Token = std::uint64_t;

		// Adds a listener; the token removes it again.
		Token Add(Listener listener);
		// Removes one listener; an unknown token does nothing.
		void Remove(Token token);
		// Calls every listener with the state (a listener added or removed meanwhile is not called).
		void Invoke(bool newState);
		// How many listeners are registered.
		int Count() const { return static_cast<int>(listeners.size()); }

	private:
		struct Entry {
			Token token;
			Listener listener;
		};
		std::vector<Entry> listeners;
		Token nextToken = 1;
	};

	// Listeners called with the new flag state.
	SwitchFlag onFlagSwitched;
	// How many contacts the zone counts inside.
	int triggerAmount = 0;
	// A contact was seen lasting since the last contact ended.
	bool somethingInside = false;

protected:
	void Awake() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::CircleCollider &other) override;
	void OnTriggerStay(Engine::CircleCollider &other) override;
	void OnTriggerExit(Engine::CircleCollider &other) override;
};

}  // namespace Game
