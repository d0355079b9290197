#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace Engine {
class Image;
}

namespace Game {

// One cell of the settings window's flag grid: a click chooses its flag.
class FlagButton : public Engine::Component {
public:
	// Shows the flag.
	Engine::Handle<Engine::Image> flag;
	// The flag picture's name.
	std::string flagKey;

protected:
	// Adds the choice to its own button.
	void Start() override;
};

}  // namespace Game
