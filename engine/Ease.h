#pragma once

namespace Engine {

// The shape of a tween's progress over its time: how fast the value moves at each moment.
enum class Ease {
	Linear,
	InSine,
	OutSine,
	InOutSine,
	InQuad,
	OutQuad,
	InOutQuad,
	InCubic,
	OutCubic,
	InOutCubic,
	InQuart,
	OutQuart,
	InOutQuart,
	InExpo,
	OutExpo,
	InOutExpo,
	InBack,
	OutBack,
	InOutBack,
	InBounce,
	OutBounce,
	InOutBounce,
	InElastic,
	OutElastic,
	InOutElastic,
};

// The easing every tween uses unless told otherwise.
constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress at fraction t of the time: 0 at t <= 0 and exactly 1 at t >= 1 for every ease;
// back and elastic eases overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
