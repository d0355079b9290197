#include "shell/NumberLetters.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace Game {

std::string NumberLetters::GetLetters(float target)
{
	std::size_t i = 0;
	while (target > 1000 && i + 1 < std::size(Letters)) {
		target /= 1000;
		++i;
	}
	// std::nearbyint rounds halves to the even neighbour in the default rounding mode.
	const auto whole = static_cast<std::int64_t>(std::nearbyint(target));
	return std::to_string(whole) + Letters[i];
}

}  // namespace Game
