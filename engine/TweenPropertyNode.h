#pragma once

#include "engine/Ease.h"
#include "engine/TweenNode.h"

#include <array>
#include <functional>

namespace Engine {

// A tween of one value of up to four floats (a float, a vector, a colour, a rotation) read and
// written through a getter and a setter: to an end value, by an amount, or a punch around it.
class TweenPropertyNode : public TweenNode {
public:
	using Value = std::array<float, 4>;
	enum class Kind {
		// Runs from the start value to the end value.
		To,
		// Springs around the start value by the punch and comes back to it.
		Punch,
	};

	using TweenNode::TweenNode;

	Kind kind = Kind::To;
	// How many of the four floats are used.
	int dims = 1;
	// The four floats are a rotation (x, y, z, w) turned along the shortest arc.
	bool rotation = false;
	float duration = 0;
	Ease ease = DefaultEase;
	// Reads the present value into the floats; may be empty when a start value is given.
	std::function<void(Value &)> getter;
	// Writes a value.
	std::function<void(const Value &)> setter;
	// The end value (To), the amount added to the start (To, relative) or the punch (Punch).
	Value to{};
	// A start value given instead of the present one.
	Value from{};
	bool hasFrom = false;
	// The end is the start plus to.
	bool relative = false;
	// Punch: number of swings after the first, and how far swings go past the rest value (0 to 1).
	int vibrato = 10;
	float elasticity = 1;

	// The duration: one loop.
	double LoopDuration() const override { return duration; }
	// Takes the start value when first reached, then writes the value at local time t.
	bool Seek(double t, bool forward) override;
	// The punch offset at eased fraction t: 0 at both ends, first swing reaching the full punch.
	static float PunchCurve(float t, int vibrato, float elasticity);

private:
	void Capture();
	// The fraction of the loop at u seconds past the delay, turned around on backward loops.
	float Fraction(double u) const;
	void Render(float fraction);

	Value start{};
	Value end{};
	Value current{};
};

}  // namespace Engine
