#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <algorithm>

namespace Engine {

// A plane transform (2x2 linear part and a translation): p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
	float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

	// The transform of a local position, rotation and scale (the plane part of a 3D transform).
	static Affine2 FromTransform(Vec3 position, Quat rotation, Vec3 scale)
	{
		const Vec3 ex = rotation.Rotate({scale.x, 0, 0});
		const Vec3 ey = rotation.Rotate({0, scale.y, 0});
		return {ex.x, ex.y, ey.x, ey.y, position.x, position.y};
	}
	// A pure move and a uniform scaling.
	static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
	static constexpr Affine2 Scaling(float s) { return {s, 0, 0, s, 0, 0}; }

	// The transformed point.
	constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
	// The bounds of a transformed rectangle.
	constexpr Rect Bounds(const Rect &r) const
	{
		const Vec2 corners[4] = {Apply({r.x, r.y}), Apply({r.XMax(), r.y}), Apply({r.x, r.YMax()}), Apply({r.XMax(), r.YMax()})};
		Vec2 lo = corners[0], hi = corners[0];
		for (const Vec2 &corner : corners) {
			lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y)};
			hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y)};
		}
		return Rect::FromMinMax(lo, hi);
	}
	// This transform after o: (this * o)(p) = this(o(p)).
	constexpr Affine2 operator*(const Affine2 &o) const
	{
		return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
	}
	// The area factor; zero when the transform flattens the plane.
	constexpr float Determinant() const { return a * d - b * c; }
	// The inverse; only meaningful when the determinant is not zero.
	constexpr Affine2 Inverse() const
	{
		const float det = Determinant();
		if (det == 0)
			return {0, 0, 0, 0, 0, 0};
		const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
		return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
	}
	// The angle in degrees that the x axis is turned by.
	float RotationDegrees() const { return std::atan2(b, a) * RadToDeg; }
	// How much the x and y axes are stretched.
	float ScaleX() const { return std::sqrt(a * a + b * b); }
	float ScaleY() const { return std::sqrt(c * c + d * d); }
};

}  // namespace Engine
