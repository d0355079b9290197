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

}  // namespace NumberText
}  // namespace Engine
