/*
 * Converts rotations between Euler angles and unit quaternions and blends two of them. EulerAngles
 * solves the product that Euler builds, so the order of turns must stay the same in both.
 */
#include "engine/Math.h"

#include <algorithm>

namespace Engine {

Quat Quat::Euler(float xDeg, float yDeg, float zDeg)
{
	auto about = [](float deg, Vec3 axis) {
		const float half = deg * DegToRad * 0.5f;
		const float s = std::sin(half);
		return Quat{axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
	};
	// Applied z first, then x, then y.
	return about(yDeg, {0, 1, 0}) * about(xDeg, {1, 0, 0}) * about(zDeg, {0, 0, 1});
}

Vec3 Quat::EulerAngles() const
{
	auto wrap = [](float deg) {
		float d = std::fmod(deg, 360.0f);
		if (d < 0)
			d += 360.0f;
		// Adding 360 to a tiny negative angle can round to 360 itself, which must read 0.
		return d >= 360.0f ? 0.0f : d;
	};
	// Inverse of Euler(): rotation = Ry * Rx * Rz.
	const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
	float ex, ey, ez;
	// With x near 90 degrees up or down, y and z turn about the same axis, so y takes the whole
	// turn and z reads 0.
	if (std::abs(sinX) > 0.9999f) {
		ex = std::copysign(90.0f, sinX);
		ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RadToDeg;
		ez = 0;
	} else {
		ex = std::asin(sinX) * RadToDeg;
		ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * RadToDeg;
		ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * RadToDeg;
	}
	return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::Slerp(Quat a, Quat b, float t)
{
	float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
	// A quaternion and its negative are the same rotation; flipping b picks the shorter arc.
	if (dot < 0) {
		b = {-b.x, -b.y, -b.z, -b.w};
		dot = -dot;
	}
	float wa, wb;
	// Nearly equal rotations would divide by a sine close to 0, so they are blended linearly and
	// normalised below.
	if (dot > 0.9995f) {
		wa = 1 - t;
		wb = t;
	} else {
		const float theta = std::acos(dot);
		const float s = std::sin(theta);
		wa = std::sin((1 - t) * theta) / s;
		wb = std::sin(t * theta) / s;
	}
	Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
	const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
	return {r.x / len, r.y / len, r.z / len, r.w / len};
}

}  // namespace Engine
