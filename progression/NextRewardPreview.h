#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class Image;
class Text;
}

namespace Game {

// The lobby's panel of the next milestone: its progress text, chest and character.
class NextRewardPreview : public Engine::Component {
public:
	// The progress text.
	Engine::Handle<Engine::Text> scoreInfo;
	// The next milestone's chest.
	Engine::Handle<Engine::Image> chestImage;
	// The next milestone's character.
	Engine::Handle<Engine::Image> currentMystery;
	// The lobby's progress text that scoreInfo copies (the lobby controller's progressInfoText).
	Engine::Handle<Engine::Text> progressInfoText;

protected:
	void OnEnable() override;
};

}  // namespace Game
