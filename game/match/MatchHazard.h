#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/Transform.h"

namespace Game {

class ControllerPvE;

// What the match's hazards (dropped projectiles, obstacles, pick-ups and endless traps) share: they
// sit on the hazard layer, ride the match's turning transforms, go once a match against bots is
// decided, and leave an effect where they are destroyed.
class MatchHazard : public Engine::Component {
public:
	// The object's animation player.
	Engine::Handle<Engine::AnimationPlayer> anim;
	// The object's own transform.
	Engine::Handle<Engine::Transform> thisTransform;

	// Seconds the destruction effect lives.
	static constexpr float FxLifetime = 0.5f;

protected:
	// Takes the own transform and puts the object on the hazard layer.
	void Awake() override;

	// Re-parents the object (keeping its world placement) to the transform, if both exist.
	void Ride(Engine::Transform *parent);
	// Destroys the object once the match against bots is finished with only the winner left.
	void DestroyWhenDecided(const ControllerPvE *match);
	// Makes the effect (if set) at the object's position, for FxLifetime seconds.
	void LeaveEffect(const Engine::TemplateRef &fx);
};

}  // namespace Game
