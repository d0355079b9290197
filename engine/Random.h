#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <random>

namespace Engine {

// The world's one random source; every draw of the game comes from here, so a seed replays a run.
class Random {
public:
	explicit Random(std::uint64_t seed = 1) { Seed(seed); }

	// Seeds the generator with all 64 bits of the seed: different seeds give different runs.
	void Seed(std::uint64_t seed)
	{
		std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
		engine.seed(words);
	}
	// An integer in [min, max); min when the range is empty.
	int Range(int min, int max);
	// A float in [min, max], both ends possible.
	float Range(float min, float max);
	// A float in [0, 1].
	float Value() { return Range(0.0f, 1.0f); }
	// A point inside the unit sphere.
	Vec3 InsideUnitSphere();

private:
	std::mt19937 engine;
};

}  // namespace Engine
