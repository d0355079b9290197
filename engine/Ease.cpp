/*
 * Turns a fraction of time into eased progress: the ends are settled first, and each ease then has
 * its own formula for the range between. The power eases share three small helpers, and the three
 * bounces are built from one curve, mirrored or halved.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
// Sends the back eases about a tenth past their ends: InBack dips to about -0.1 near t = 0.42.
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1. The
// second spans 1/d to 2/d and has its low point, 0.75, at 1.5/d.
float OutBounce(float t)
{
	constexpr float n = 7.5625f;
	constexpr float d = 2.75f;
	if (t < 1 / d)
		return n * t * t;
	if (t < 2 / d) {
		t -= 1.5f / d;
		return n * t * t + 0.75f;
	}
	if (t < 2.5f / d) {
		t -= 2.25f / d;
		return n * t * t + 0.9375f;
	}
	t -= 2.625f / d;
	return n * t * t + 0.984375f;
}

float Power(float t, int power)
{
	float r = 1;
	for (int i = 0; i < power; ++i)
		r *= t;
	return r;
}

float In(float t, int power)
{
	return Power(t, power);
}
float Out(float t, int power)
{
	return 1 - Power(1 - t, power);
}
float InOut(float t, int power)
{
	return t < 0.5f ? Power(2 * t, power) / 2 : 1 - Power(2 - 2 * t, power) / 2;
}
}  // namespace

float ApplyEase(Ease ease, float t)
{
	// Negated so that NaN also gives 0. The early returns make the ends exact where a formula only
	// comes close: InExpo would start at 2^-10.
	if (!(t > 0))
		return 0;
	if (t >= 1)
		return 1;
	switch (ease) {
	case Ease::Linear: return t;
	case Ease::InSine: return 1 - std::cos(t * Pi / 2);
	case Ease::OutSine: return std::sin(t * Pi / 2);
	case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
	case Ease::InQuad: return In(t, 2);
	case Ease::OutQuad: return Out(t, 2);
	case Ease::InOutQuad: return InOut(t, 2);
	case Ease::InCubic: return In(t, 3);
	case Ease::OutCubic: return Out(t, 3);
	case Ease::InOutCubic: return InOut(t, 3);
	case Ease::InQuart: return In(t, 4);
	case Ease::OutQuart: return Out(t, 4);
	case Ease::InOutQuart: return InOut(t, 4);
	case Ease::InExpo: return std::exp2(10 * t - 10);
	case Ease::OutExpo: return 1 - std::exp2(-10 * t);
	case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
	case Ease::InBack: {
		constexpr float c = BackOvershoot;
		return (c + 1) * t * t * t - c * t * t;
	}
	case Ease::OutBack: {
		constexpr float c = BackOvershoot;
		const float u = t - 1;
		return 1 + (c + 1) * u * u * u + c * u * u;
	}
	case Ease::InOutBack: {
		// Each half is drawn at half height, so the larger constant brings the overshoot back to
		// about a tenth.
		constexpr float c = BackOvershoot * 1.525f;
		if (t < 0.5f) {
			const float u = 2 * t;
			return u * u * ((c + 1) * u - c) / 2;
		}
		const float u = 2 * t - 2;
		return (u * u * ((c + 1) * u + c) + 2) / 2;
	}
	case Ease::InBounce: return 1 - OutBounce(1 - t);
	case Ease::OutBounce: return OutBounce(t);
	case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
	case Ease::InElastic: {
		constexpr float c = 2 * Pi / 3;
		return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c);
	}
	case Ease::OutElastic: {
		constexpr float c = 2 * Pi / 3;
		return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c) + 1;
	}
	case Ease::InOutElastic: {
		constexpr float c = 2 * Pi / 4.5f;
		const float s = std::sin((20 * t - 11.125f) * c);
		return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
	}
	}
	return t;
}

}  // namespace Engine
