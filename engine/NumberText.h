#pragma once

#include <string>

namespace Engine {

// Number rounding and number-to-text forms shared by the game.
namespace NumberText {

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double value);
// Rounds up to a whole number (ceiling).
int RoundUp(double value);
// A float as shown to the player: general form with up to 7 significant digits; an exponent
// like "1.234568E+07" when the exponent is 7 or more or below -5.
std::string General(float value);
// An integer as plain digits.
std::string Integer(long long value);
// The shortest text that reads back to the same 32-bit float, with ".0" on whole numbers.
std::string ShortestFloat(float value);
// The shortest text that reads back to the same double, in C's "%G" form ("0.1", "1E+21", "-0").
std::string ShortestDouble(double value);

// A finite value as its fewest significant decimal digits that read back to it: the value is
// 0.d1d2d3... times ten to the power exponent + 1 ("5", -2 for 0.05; "0", 0 for zero).
struct Decimal {
	bool negative = false;
	std::string digits;
	int exponent = 0;
};
Decimal ShortestDecimal(float value);
Decimal ShortestDecimal(double value);

}  // namespace NumberText
}  // namespace Engine
