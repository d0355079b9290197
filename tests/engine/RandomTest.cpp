/*
 * Checks that the random source repeats itself for equal seeds, keeps to its bounds and tells
 * apart seeds that differ only in their high bits.
 */
#include "engine/Random.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

TEST(Random, SameSeedSameDrawsWithinTheirBounds)
{
	Engine::Random a(7), b(7);
	bool sawTop = false;
	for (int i = 0; i < 2000; ++i) {
		const int n = a.Range(0, 3);
		EXPECT_EQ(n, b.Range(0, 3));
		EXPECT_GE(n, 0);
		EXPECT_LT(n, 3);
		const float f = a.Range(1.0f, 2.0f);
		EXPECT_EQ(f, b.Range(1.0f, 2.0f));
		EXPECT_GE(f, 1.0f);
		EXPECT_LE(f, 2.0f);
		// The upper bound of whole-number draws is excluded, so 2 is the highest value and must
		// turn up at least once.
		sawTop |= n == 2;
		EXPECT_LE(a.InsideUnitSphere().Length(), 1.0f);
		// Drawn and thrown away to keep b in step with a; without it the next round would compare
		// different draws.
		b.InsideUnitSphere();
	}
	EXPECT_TRUE(sawTop);
	EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Random, EveryBitOfTheSeedCounts)
{
	auto draws = [](std::uint64_t seed) {
		Engine::Random r(seed);
		std::vector<int> out;
		for (int i = 0; i < 8; ++i)
			out.push_back(r.Range(0, 1 << 30));
		return out;
	};
	// Seeds that agree in their low or their folded 32 bits play different runs.
	const std::uint64_t seeds[] = {0, 1, 4294967296ull, 4294967297ull, 0x8000000000000000ull, 0xffffffffffffffffull, 0xffffffff00000000ull};
	// 4294967296 has the low half of seed 0, and its two halves combined by exclusive or give 1,
	// as seed 1 does.
	for (std::size_t i = 0; i < std::size(seeds); ++i)
		for (std::size_t j = i + 1; j < std::size(seeds); ++j)
			EXPECT_NE(draws(seeds[i]), draws(seeds[j])) << seeds[i] << " and " << seeds[j];
}
