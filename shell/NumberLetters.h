#pragma once

#include <string>

namespace Game {

// Abbreviates large numbers with a thousands suffix ("k", "m", "g", "t").
class NumberLetters {
public:
	// The suffixes by the number of divisions by 1000.
	static constexpr const char *Letters[] = {"", "k", "m", "g", "t"};

	// The number divided by 1000 while above 1000, rounded half to even, followed by its suffix
	// (1500 gives "2k", 123456 "123k"); inputs above 10^15 are out of range.
	static std::string GetLetters(float target);
};

}  // namespace Game
