#pragma once

#include <cmath>
#include <numbers>

namespace Engine {

// A point or direction in the plane (screen pixels, interface units).
struct Vec2 {
	float x = 0, y = 0;

	constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
	constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
	constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
	constexpr bool operator==(const Vec2 &) const = default;
	// Length of the vector.
	float Length() const { return std::sqrt(x * x + y * y); }
};

// A point, direction or scale in 3D space.
struct Vec3 {
	float x = 0, y = 0, z = 0;

	constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
	constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
	constexpr Vec3 operator-() const { return {-x, -y, -z}; }
	constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
	constexpr Vec3 &operator+=(Vec3 o)
	{
		x += o.x;
		y += o.y;
		z += o.z;
		return *this;
	}
	constexpr bool operator==(const Vec3 &) const = default;
	// Component-wise product (scaling).
	constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
	// Length of the vector.
	float Length() const { return std::sqrt(x * x + y * y + z * z); }
	// The plane part (x, y).
	constexpr Vec2 XY() const { return {x, y}; }
	static constexpr Vec3 One() { return {1, 1, 1}; }
};

// A rotation as a unit quaternion.
struct Quat {
	float x = 0, y = 0, z = 0, w = 1;

	// Rotation by Euler angles in degrees, applied z, then x, then y.
	static Quat Euler(float xDeg, float yDeg, float zDeg);
	// Rotation about the z axis by an angle in degrees.
	static Quat AboutZ(float deg) { return Euler(0, 0, deg); }
	static constexpr Quat Identity() { return {}; }

	// The rotation o, then this one (inline: every transform walk turns through it).
	constexpr Quat operator*(Quat o) const
	{
		return {
			w * o.x + x * o.w + y * o.z - z * o.y,
			w * o.y - x * o.z + y * o.w + z * o.x,
			w * o.z + x * o.y - y * o.x + z * o.w,
			w * o.w - x * o.x - y * o.y - z * o.z,
		};
	}
	// This rotation applied to a vector: v + 2w (q x v) + 2 q x (q x v).
	constexpr Vec3 Rotate(Vec3 v) const
	{
		const Vec3 q{x, y, z};
		auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
		const Vec3 t = cross(q, v) * 2.0f;
		return v + t * w + cross(q, t);
	}
	// The inverse rotation.
	constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
	// Euler angles in degrees, each in [0, 360).
	Vec3 EulerAngles() const;
	// Rotation from a to b along the shortest arc, at fraction t.
	static Quat Slerp(Quat a, Quat b, float t);
};

// A colour with alpha, each channel in 0..1.
struct Color {
	float r = 1, g = 1, b = 1, a = 1;

	constexpr bool operator==(const Color &) const = default;
	static constexpr Color White() { return {1, 1, 1, 1}; }
	static constexpr Color Black() { return {0, 0, 0, 1}; }
	static constexpr Color Clear() { return {0, 0, 0, 0}; }
	// The same colour with another alpha.
	constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Linear interpolation from a to b at t, t unclamped.
constexpr float Lerp(float a, float b, float t)
{
	return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
	return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t)
{
	return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace Engine
