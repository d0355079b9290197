#pragma once

namespace Engine {

// Runs every tween and sequence of the world.
class TweenManager {
public:
	// Advances every running tween by the frame's game seconds.
	void Update(float) {}
	// Kills every tween.
	void KillAll() {}
};

}  // namespace Engine
