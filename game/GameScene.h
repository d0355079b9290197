#pragma once

#include <string>

namespace Engine {
class World;
}

namespace Game {

// The "Game" scene: the planet's turning centre, the runner slots of the three-runner and the
// five-runner matches, their name-label and shield points, the obstacle groups, the trap spawn points,
// the two PvE controllers, the endless controller and the mode chooser, the camera, the audio hub and
// the controls tips.
class GameScene {
public:
	static inline const std::string sceneName = "Game";
	// Angles (degrees, counter-clockwise from the right) of the player's slot and of the trap spawn points.
	static constexpr float PlayerSlotAngle = 90.0f;
	// Whether the PvE matches place fixed obstacles.
	static constexpr bool SpawnObstacles = false;
	// Copies of each character in a bot pool.
	static constexpr int BotFrequency = 2;

	// Registers the scene, built plain (no match screen), and the match's templates with the world.
	static void Register(Engine::World &world);
	// Builds the scene's objects (the scene builder).
	static void Build(Engine::World &world);
};

}  // namespace Game
