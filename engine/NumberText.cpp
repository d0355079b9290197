#include "engine/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

namespace Engine::NumberText {

int RoundHalfEven(double value)
{
	return static_cast<int>(std::nearbyint(value));
}

int RoundUp(double value)
{
	return static_cast<int>(std::ceil(value));
}

std::string General(float value)
{
	if (std::isnan(value))
		return "NaN";
	if (std::isinf(value))
		return value > 0 ? "Infinity" : "-Infinity";
	if (value == 0)
		return "0";
	char buffer[48];
	// Seven significant digits decide the exponent after rounding.
	std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
	const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
	if (exponent >= 7 || exponent < -5) {
		// Mantissa without trailing zeros, then "E+07" style exponent.
		std::string mantissa(buffer, std::strchr(buffer, 'e'));
		if (mantissa.find('.') != std::string::npos) {
			while (mantissa.back() == '0')
				mantissa.pop_back();
			if (mantissa.back() == '.')
				mantissa.pop_back();
		}
		char exp[16];
		std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
		return mantissa + exp;
	}
	std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, 6 - exponent), static_cast<double>(value));
	std::string text = buffer;
	if (text.find('.') != std::string::npos) {
		while (text.back() == '0')
			text.pop_back();
		if (text.back() == '.')
			text.pop_back();
	}
	if (text == "-0")
		text = "0";
	return text;
}

std::string Integer(long long value)
{
	return std::to_string(value);
}

std::string ShortestFloat(float value)
{
	if (std::isnan(value))
		return "NaN";
	if (std::isinf(value))
		return value > 0 ? "Infinity" : "-Infinity";
	if (value == 0)
		return std::signbit(value) ? "-0.0" : "0.0";
	// The fewest significant digits that read back to the same float.
	char buffer[48];
	for (int precision = 0; precision <= 8; ++precision) {
		std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
		if (std::strtof(buffer, nullptr) == value)
			break;
	}
	const char *e = std::strchr(buffer, 'e');
	const int exponent = std::atoi(e + 1);
	const bool negative = buffer[0] == '-';
	std::string digits;
	for (const char *c = buffer + negative; c < e; ++c)
		if (*c != '.')
			digits += *c;
	while (digits.size() > 1 && digits.back() == '0')
		digits.pop_back();

	std::string text = negative ? "-" : "";
	if (exponent >= 15 || exponent < -5) {
		text += digits.substr(0, 1);
		text += digits.size() > 1 ? "." + digits.substr(1) : ".0";
		char exp[16];
		std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
		return text + exp;
	}
	if (exponent < 0) {
		text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
		return text;
	}
	const auto whole = static_cast<std::size_t>(exponent) + 1;
	if (digits.size() <= whole)
		return text + digits + std::string(whole - digits.size(), '0') + ".0";
	return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace Engine::NumberText
