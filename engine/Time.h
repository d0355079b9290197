#pragma once

#include <cstdint>

namespace Engine {

// The world's clocks: game time (scaled) and unscaled real time, with frame and phase counters.
struct Time {
	// Game seconds since the world began, and in this frame.
	double time = 0;
	float deltaTime = 0;
	// Real seconds since the world began, and in this frame, whatever the time scale.
	double unscaledTime = 0;
	float unscaledDeltaTime = 0;
	// Game time runs at real time times this factor.
	float timeScale = 1;
	// Frames stepped so far; the first frame is 1.
	std::uint64_t frameCount = 0;
	// Increases at the start of each phase of a frame that resumes waiting work.
	std::uint64_t phase = 0;
};

}  // namespace Engine
