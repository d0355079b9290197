#pragma once

#include "engine/Object.h"

#include <functional>
#include <map>
#include <string>

namespace Game {

// The behaviours that layout records may name on a node: each adds its component to the node's object
// (fields that point at other objects are wired by the code that builds the layout). The code that
// builds a layout adds its own behaviours to the common ones.
class ContentBehaviours {
public:
	using Add = std::function<void(Engine::Object &)>;
	using Set = std::map<std::string, Add, std::less<>>;
	// The behaviours every layout may name.
	static Set Common();
	// Adds component T to the node's object.
	template <class T>
	static Add Adds()
	{
		return [](Engine::Object &object) { object.AddComponent<T>(); };
	}
};

}  // namespace Game
