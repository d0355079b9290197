#pragma once

#include <algorithm>

namespace Game {

// How a runner's height moves in a jump: the rise to the top, the pause there and a fall with a fall
// factor (a glide or a fast drop), as pure steps of one frame each. The runner's routines move by
// these steps, and whatever predicts a runner (the automatic player) steps the same functions, so the
// two cannot drift apart.
class JumpModel {
public:
	// A rise or a fall under way: its progress (0 at its start, 1 at its end) and its rate factor,
	// the progress per second being time factor x rate / 100 (x the fall factor in a fall).
	struct Curve {
		float progress = 0;
		float rate = 0;
	};

	// Height of the top of a jump above the ground position.
	static constexpr float Top = 4.0f;
	// Seconds of the pause at the top of a jump.
	static constexpr float TopPause = 0.1f;
	// A fall lands once the runner is this close to the ground.
	static constexpr float LandingMargin = 0.1f;
	// The rise starts at rate 600 (6 per second) and slows until its rate reaches 70.
	static constexpr float RiseStartRate = 600;
	static constexpr float RiseSlowestRate = 70;
	// The rise's rate changes by this much per second and per unit of jumpHeight.
	static constexpr float RiseSlowdown = -500;
	// A fall's rate grows by this much per second and per unit of jumpHeight.
	static constexpr float FallSpeedup = 1000;
	// Below this share of a fall the fall factor also slows the speed-up.
	static constexpr float FallSoftStart = 0.1f;

	// The start of a rise.
	static constexpr Curve RiseStart() { return {0, RiseStartRate}; }
	// The start of a fall: fallTime 1 starts at rest; less starts with part of a rise's rate (a second
	// glide from the middle of a drop).
	static constexpr Curve FallStart(float fallTime) { return {0, (1 - fallTime) * RiseStartRate}; }

	// One frame of a rise of dt seconds at time factor speed; jumpHeight sets how fast it slows.
	static constexpr Curve StepRise(Curve curve, float dt, float speed, float jumpHeight)
	{
		curve.progress += dt * speed * curve.rate / 100;
		if (curve.rate > RiseSlowestRate)
			curve.rate += speed * dt * RiseSlowdown * jumpHeight;
		return curve;
	}

	// One frame of a fall of dt seconds at time factor speed with fall factor slow; jumpHeight sets how
	// fast it speeds up. Past its end (progress above 1) the rate stays.
	static constexpr Curve StepFall(Curve curve, float dt, float speed, float slow, float jumpHeight)
	{
		curve.progress += dt * speed * curve.rate * slow / 100;
		if (curve.progress < FallSoftStart)
			curve.rate += speed * dt * FallSpeedup * jumpHeight * slow;
		else if (curve.progress <= 1)
			curve.rate += speed * dt * FallSpeedup * jumpHeight;
		return curve;
	}

	// The share of the way from a curve's start to its end that its progress stands for.
	static constexpr float Share(float progress) { return std::clamp(progress, 0.0f, 1.0f); }
	// Whether a fall has landed: the height is within the margin of the ground's height.
	static constexpr bool Landed(float height, float ground) { return height <= ground + LandingMargin; }
};

}  // namespace Game
