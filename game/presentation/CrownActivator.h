#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Game {

// The winner's crown: drops in when enabled, then idles.
class CrownActivator : public Engine::Component {
public:
	// The crown's animation player with the clips "Crown_drop" and "Crown_idle".
	Engine::Handle<Engine::AnimationPlayer> anim;

protected:
	void OnEnable() override;
};

}  // namespace Game
