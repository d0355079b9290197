#pragma once

#include <functional>
#include <map>
#include <string>

namespace Engine {
class Object;
}

namespace Game {

// The behaviours that layout records may name on a node: each adds its component to the node's object
// (fields that point at other objects are wired by the code that builds the layout).
class ContentBehaviours {
public:
	using Add = std::function<void(Engine::Object &)>;
	// Every behaviour by name.
	static std::map<std::string, Add, std::less<>> All();
};

}  // namespace Game
