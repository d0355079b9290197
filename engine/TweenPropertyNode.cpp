#include "engine/TweenPropertyNode.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

float TweenPropertyNode::PunchCurve(float t, int vibrato, float elasticity)
{
	if (!(t > 0) || t >= 1)
		return 0;
	// The first swing goes out by the full punch; each later swing is smaller, and every other one
	// goes past the rest value by elasticity times its size.
	const int swings = 1 + std::max(0, vibrato);
	const float x = t * static_cast<float>(swings);
	const int k = std::min(static_cast<int>(x), swings - 1);
	float size = static_cast<float>(swings - k) / static_cast<float>(swings);
	if (k % 2 == 1)
		size *= -std::clamp(elasticity, 0.0f, 1.0f);
	return size * std::sin((x - static_cast<float>(k)) * std::numbers::pi_v<float>);
}

bool TweenPropertyNode::Seek(double t, bool forward)
{
	if (done)
		return false;
	if (!started) {
		if (!forward || t + Slack < delay)
			return true;
		started = true;
		Capture();
		if (!Call(onStart))
			return false;
	}
	Render(Fraction(std::max(0.0, t - delay)));
	return Call(onUpdate);
}

void TweenPropertyNode::Capture()
{
	if (hasFrom)
		start = from;
	else if (getter)
		getter(start);
	if (kind == Kind::Punch) {
		end = start;
	} else if (relative && !rotation) {
		for (int i = 0; i < 4; ++i)
			end[i] = start[i] + to[i];
	} else {
		end = to;
	}
}

float TweenPropertyNode::Fraction(double u) const
{
	const double length = duration;
	const int n = EffectiveLoops();
	std::int64_t index = 0;
	double fraction = 1;
	if (length > 0) {
		if (n > 0 && u + Slack >= length * n) {
			index = n - 1;
		} else {
			// u is never negative, so the quotient's whole part is its floor; in the first loop the
			// fraction is that quotient itself (u - 0 * length is u), one division fewer.
			const double loopsDone = u / length;
			index = static_cast<std::int64_t>(loopsDone);
			fraction = std::clamp(index == 0 ? loopsDone : (u - static_cast<double>(index) * length) / length, 0.0, 1.0);
		}
	}
	const bool forwardLoop = loopType == LoopType::Restart || index % 2 == 0;
	return static_cast<float>(forwardLoop ? fraction : 1 - fraction);
}

void TweenPropertyNode::Render(float fraction)
{
	const float e = ApplyEase(ease, fraction);
	if (kind == Kind::Punch) {
		const float k = PunchCurve(e, vibrato, elasticity);
		for (int i = 0; i < dims; ++i)
			current[i] = start[i] + to[i] * k;
	} else if (e == 1) {
		current = end;
	} else if (e == 0) {
		current = start;
	} else if (rotation) {
		const Quat q = Quat::Slerp({start[0], start[1], start[2], start[3]}, {end[0], end[1], end[2], end[3]}, e);
		current = {q.x, q.y, q.z, q.w};
	} else {
		for (int i = 0; i < dims; ++i)
			current[i] = Lerp(start[i], end[i], e);
	}
	if (setter)
		setter(current);
}

}  // namespace Engine
