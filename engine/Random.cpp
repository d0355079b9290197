/*
 * Turns raw 32-bit generator output into ranged integers, floats and points in a sphere.
 */
#include "engine/Random.h"

namespace Engine {

int Random::Range(int min, int max)
{
	if (max <= min)
		return min;
	// Rejection keeps the draw uniform; the raw generator is the same on every platform.
	const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
	// The largest multiple of span within 2^32: span 10 gives 4294967290, so the six highest raw
	// values are redrawn.
	const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % span);
	std::uint64_t r;
	do
		r = engine();
	while (r >= limit);
	return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max)
{
	const double u = static_cast<double>(engine()) / 4294967295.0;
	return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

Vec3 Random::InsideUnitSphere()
{
	// Cube corners are rejected, so the number of draws used varies.
	for (;;) {
		const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
		if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
			return p;
	}
}

}  // namespace Engine
