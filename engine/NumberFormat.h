#pragma once

#include <string>

namespace Engine {

class World;

// How the device writes a number for the player: its decimal separator. A backend sets it from the
// platform's locale; without one the world keeps the invariant ".".
class NumberFormat {
public:
	// The number format of a world.
	static NumberFormat &Of(World &world);
	// Sets the device's decimal separator (an empty one keeps the invariant ".").
	void SetDecimalSeparator(std::string separator);
	const std::string &DecimalSeparator() const { return decimalSeparator; }
	// A float in the general form (up to seven significant digits, no fixed decimals, an exponent
	// from 1E+07) with the device's decimal separator.
	std::string General(float value) const;

private:
	std::string decimalSeparator = ".";
};

}  // namespace Engine
