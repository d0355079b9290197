#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace Engine {
class Object;
}

namespace Game {

class PlayerController;

// Brings a runner to life on a picture-only child, never on the player its logic waits on: a run
// cycle on the ground while the world turns, a glide pose, a stretch on take-off, a squash on
// landing, and on death a copy of its pictures that plays the death clip.
class RunnerMotion : public Engine::Component {
public:
	Engine::Handle<PlayerController> runner;
	// The looks-only player, on this object.
	Engine::Handle<Engine::AnimationPlayer> anim;
	std::string runClip, glideClip, takeOffClip, landClip, restClip, deathClip;

	// The pose the runner shows now.
	enum class Pose { Rest, Run, Air, Glide, Land };
	Pose CurrentPose() const { return pose; }

protected:
	void Update() override;
	void OnDestroy() override;

private:
	// The pose the runner's state asks for this frame.
	Pose Wanted(const PlayerController &runner, const Engine::AnimationPlayer &player) const;
	void Show(Engine::AnimationPlayer &player, Pose next);
	void PlayDeath();

	Pose pose = Pose::Rest;
};

}  // namespace Game
