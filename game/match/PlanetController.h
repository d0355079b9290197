#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace Game {

// On each planet template: names the part of the planet that turns with the match.
class PlanetController : public Engine::Component {
public:
	// The part of the planet that turns; the match parents it to its turning centre.
	Engine::Handle<Engine::Object> planetObject;
};

}  // namespace Game
