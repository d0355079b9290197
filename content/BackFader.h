#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class Image;
}

namespace Game {

// The dimming backdrop behind a window: fades in each time its object becomes active.
class BackFader : public Engine::Component {
public:
	// The image covering the screen behind the window.
	Engine::Handle<Engine::Image> back;

protected:
	void OnEnable() override;
};

}  // namespace Game
