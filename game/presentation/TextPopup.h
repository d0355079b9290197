#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteRenderer.h"

namespace Engine {
class WorldLabel;
}

namespace Game {

// Base of the world-space labels: a text with a sprite beside it.
class TextPopup : public Engine::Component {
public:
	// The sprite shown beside the text.
	Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
	// The world-space text.
	Engine::Handle<Engine::WorldLabel> popupText;
};

}  // namespace Game
