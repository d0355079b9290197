/*
 * Checks the easing curves: exact ends and clamping for the whole range of the enum, single values
 * for some curves, and the overshoot of the back and elastic ones.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Engine::Ease;

TEST(Ease, EveryEaseRunsFromZeroToExactlyOne)
{
	// Relies on the enum counting up without gaps to InOutElastic; an ease added after that one
	// would not be visited.
	for (int e = 0; e <= static_cast<int>(Ease::InOutElastic); ++e) {
		const Ease ease = static_cast<Ease>(e);
		EXPECT_EQ(Engine::ApplyEase(ease, 0), 0) << e;
		EXPECT_EQ(Engine::ApplyEase(ease, 1), 1) << e;
		EXPECT_EQ(Engine::ApplyEase(ease, -0.5f), 0) << e;
		EXPECT_EQ(Engine::ApplyEase(ease, 1.5f), 1) << e;
	}
	struct Case {
		Ease ease;
		float t, value;
	};
	// The values follow from the formulas. InOutQuad at 0.25 is 2 * 0.0625 = 0.125, OutSine at a
	// third is the sine of 30 degrees, and InBounce at 0.5 is 1 - 0.765625 = 0.234375, the mirror
	// of OutBounce.
	const std::vector<Case> cases{
		{Ease::Linear, 0.3f, 0.3f},
		{Ease::InQuad, 0.5f, 0.25f},
		{Ease::OutQuad, 0.5f, 0.75f},
		{Ease::InOutQuad, 0.25f, 0.125f},
		{Ease::InOutQuad, 0.75f, 0.875f},
		{Ease::InCubic, 0.5f, 0.125f},
		{Ease::OutCubic, 0.5f, 0.875f},
		{Ease::InOutCubic, 0.25f, 0.0625f},
		{Ease::InOutSine, 0.5f, 0.5f},
		{Ease::OutSine, 1.0f / 3, 0.5f},
		{Ease::OutBounce, 0.5f, 0.765625f},
		{Ease::InBounce, 0.5f, 0.234375f},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(Engine::ApplyEase(c.ease, c.t), c.value, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
	EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);

	// Back and elastic eases overshoot: out-eases above 1 on the way, in-eases below 0.
	auto extreme = [](Ease ease, bool highest) {
		float best = highest ? -10.0f : 10.0f;
		// Samples the 999 points between the ends, where the curve leaves the range from 0 to 1.
		// The starting values of -10 and 10 lie far outside, so the first sample replaces them.
		for (int i = 1; i < 1000; ++i) {
			const float v = Engine::ApplyEase(ease, static_cast<float>(i) / 1000);
			best = highest ? std::max(best, v) : std::min(best, v);
		}
		return best;
	};
	EXPECT_NEAR(extreme(Ease::OutBack, true), 1.1f, 0.01f);
	EXPECT_NEAR(extreme(Ease::InBack, false), -0.1f, 0.01f);
	EXPECT_GT(extreme(Ease::OutElastic, true), 1.2f);
}
