#pragma once

#include <vector>

namespace Sim {

// What the automatic player knows of its runner's jump: the runner's height frame by frame from a
// press to the landing, for every frame at which the finger can let go. It is made by stepping the
// runner's own curves (Game::JumpModel) at the session's frame time, as the runner's routines do.
class FlightTable {
public:
	// The runner's motion through one jump.
	struct Runner {
		// Time factor of every rise and fall.
		float speed = 1;
		// Fall factors of a glide and of a fast drop.
		float glideFactor = 0.1f;
		float dropFactor = 1;
		// The match's jumpHeight (how fast a rise slows and a fall speeds up).
		float jumpHeight = 4;
	};

	// Every flight of a runner at a fixed frame time.
	FlightTable(float frameTime, Runner runner);

	// The runner's height above its ground position at the end of the frame j frames after the press
	// frame (j 0: the press frame) when the finger lets go releaseAfter frames after the press; 0
	// before the press and once landed. A release beyond HoldToGround() counts as that one.
	float Height(int j, int releaseAfter) const;
	// The frames from the press frame to the first one on the ground, for a release releaseAfter
	// frames after the press.
	int Landing(int releaseAfter) const;
	// The first frame after the press in which a held finger glides (the rise and the pause are over).
	int GlideStart() const { return static_cast<int>(rise.size()) + pauseFrames; }
	// The release that holds the glide down to the ground: later ones change nothing.
	int HoldToGround() const { return GlideStart() + static_cast<int>(glide.size()) + 2; }

private:
	// The flight for one release, clamped to the ones there are.
	const std::vector<float> &Flight(int releaseAfter) const;

	// Heights of the rise from the press frame on, frames of the pause at the top, heights of a glide
	// from the top held to the ground, and the progress of a fast drop, frame by frame.
	std::vector<float> rise;
	int pauseFrames = 0;
	std::vector<float> glide;
	std::vector<float> drop;
	// Heights of every flight until its landing, by the frame of the release.
	std::vector<std::vector<float>> flights;
};

}  // namespace Sim
