#pragma once

#include "engine/Math.h"

#include <algorithm>

namespace Engine {

// An axis-aligned rectangle: its lower-left corner and its size (screen pixels or interface units).
struct Rect {
	float x = 0, y = 0, width = 0, height = 0;

	constexpr bool operator==(const Rect &) const = default;
	// The right and top edges, the corners, the size and the centre.
	constexpr float XMax() const { return x + width; }
	constexpr float YMax() const { return y + height; }
	constexpr Vec2 Min() const { return {x, y}; }
	constexpr Vec2 Max() const { return {x + width, y + height}; }
	constexpr Vec2 Size() const { return {width, height}; }
	constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
	// Whether the point lies inside, edges included.
	constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
	// The overlap of two rectangles (empty, with zero size, when they do not meet).
	static constexpr Rect Intersect(const Rect &a, const Rect &b)
	{
		const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
		const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
		return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
	}
	// The rectangle between two corners.
	static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

}  // namespace Engine
