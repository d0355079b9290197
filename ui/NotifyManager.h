#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Game {

// The lobby's holder of notification markers; one per lobby scene.
class NotifyManager : public Engine::Component {
public:
	// Marker on the current character's button.
	Engine::Handle<Engine::Object> notifyCurrentCharacter;
	// Marker on the next character's button.
	Engine::Handle<Engine::Object> notifyNextCharacter;
	// Marker on the settings button.
	Engine::Handle<Engine::Object> notifySettings;

	// The registered manager of the lobby, or null.
	static NotifyManager *Instance();

protected:
	void Awake() override;
};

}  // namespace Game
