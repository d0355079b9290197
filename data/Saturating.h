#pragma once

#include <cstdint>
#include <limits>

namespace Game {

// Arithmetic for banked counters (coins, kills, streaks): a sum past the int's range stops at its
// largest or smallest value instead of overflowing.
class Saturating {
public:
	// value + amount, held within the range of int.
	static int Add(int value, std::int64_t amount)
	{
		constexpr std::int64_t high = std::numeric_limits<int>::max();
		constexpr std::int64_t low = std::numeric_limits<int>::min();
		// amount is clamped first so that the sum itself cannot overflow the 64-bit type.
		if (amount > high - low)
			amount = high - low;
		else if (amount < low - high)
			amount = low - high;
		const std::int64_t sum = value + amount;
		return static_cast<int>(sum > high ? high : sum < low ? low : sum);
	}
};

}  // namespace Game
