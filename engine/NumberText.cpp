/*
 * Turns numbers into text in two ways: General rounds to seven significant digits, while the
 * shortest forms use the fewest digits that read back to the same value. The shortest forms share
 * one path: the value is written in scientific form, split into sign, digits and power of ten, and
 * laid out as plain or exponent text according to that power. They differ in where they switch to
 * an exponent and in whether a whole number gets ".0".
 */
#include "engine/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace Engine::NumberText {

// Relies on the default rounding mode, where nearbyint takes ties to the even neighbour: 2.5 gives
// 2 and 3.5 gives 4. The result must fit an int.
int RoundHalfEven(double value)
{
	return static_cast<int>(std::nearbyint(value));
}

// Rounds towards positive infinity, so -1.5 gives -1.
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
	// Plain text covers exponents -5 to 6. The float nearest 0.00001 lies just below it but rounds
	// to 1.000000e-05, so it stays plain.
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
	// 6 - exponent decimals make seven significant digits: 0.05 has exponent -2, so eight decimals
	// give 0.05000000, trimmed below to 0.05.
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

namespace {

// The fewest significant digits that read back to the value, in "%e" form ("5e-02").
template <class T>
std::string ShortestScientific(T value)
{
	char buffer[64];
#if defined(__cpp_lib_to_chars)
	const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
	// to_chars writes no terminating zero, so the end pointer bounds the text.
	return std::string(buffer, end);
#else
	// Standard libraries without floating-point to_chars (the web build's): try each precision.
	constexpr int most = std::numeric_limits<T>::max_digits10 - 1;
	// The last try has max_digits10 significant digits, enough for any finite value to read back
	// exactly.
	for (int precision = 0; precision <= most; ++precision) {
		std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
		// A float is read with strtof, as going through double would round twice.
		const T back = std::is_same_v<T, float> ? static_cast<T>(std::strtof(buffer, nullptr)) : static_cast<T>(std::strtod(buffer, nullptr));
		if (back == value)
			break;
	}
	return buffer;
#endif
}

// Splits the scientific text at its 'e': -125 arrives as "-1.25e+02" and becomes negative, digits
// "125", exponent 2. The value must be finite, since NaN and infinity have no 'e' in their text.
template <class T>
Decimal Shortest(T value)
{
	const std::string text = ShortestScientific(value);
	const std::size_t e = text.find('e');
	Decimal decimal;
	decimal.negative = text[0] == '-';
	for (std::size_t i = decimal.negative ? 1 : 0; i < e; ++i)
		if (text[i] != '.')
			decimal.digits += text[i];
	// One digit is kept, so zero still has the digits "0".
	while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
		decimal.digits.pop_back();
	decimal.exponent = std::atoi(text.c_str() + e + 1);
	return decimal;
}

// "E+07" style: sign and at least two digits.
std::string ExponentText(int exponent)
{
	char exp[16];
	std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
	return exp;
}

}  // namespace

Decimal ShortestDecimal(float value)
{
	return Shortest(value);
}

Decimal ShortestDecimal(double value)
{
	return Shortest(value);
}

std::string ShortestFloat(float value)
{
	if (std::isnan(value))
		return "NaN";
	if (std::isinf(value))
		return value > 0 ? "Infinity" : "-Infinity";
	if (value == 0)
		return std::signbit(value) ? "-0.0" : "0.0";
	const Decimal d = ShortestDecimal(value);
	const std::string &digits = d.digits;
	const int exponent = d.exponent;
	std::string text = d.negative ? "-" : "";
	// Plain text runs from 0.00001 to below 1E+15; outside it a lone digit still gets a decimal,
	// as in "1.0E+15".
	if (exponent >= 15 || exponent < -5) {
		text += digits.substr(0, 1);
		text += digits.size() > 1 ? "." + digits.substr(1) : ".0";
		return text + ExponentText(exponent);
	}
	// 0.05 has digit 5 and exponent -2, so one zero follows the point.
	if (exponent < 0)
		return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
	// exponent + 1 digits stand before the point: 1200 has digits "12" and exponent 3, so two
	// zeros are added for "1200.0", while 12.5 is split after its second digit.
	const auto whole = static_cast<std::size_t>(exponent) + 1;
	if (digits.size() <= whole)
		return text + digits + std::string(whole - digits.size(), '0') + ".0";
	return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string ShortestDouble(double value)
{
	if (std::isnan(value))
		return "NaN";
	if (std::isinf(value))
		return value > 0 ? "Infinity" : "-Infinity";
	// Zero needs no case of its own: digit "0" with exponent 0 comes out as "0", or "-0" when
	// negative.
	const Decimal d = ShortestDecimal(value);
	const std::string &digits = d.digits;
	const int exponent = d.exponent;
	// "%G" with as many significant digits as the value needs: plain unless the exponent is below
	// -4 or reaches that count.
	std::string text = d.negative ? "-" : "";
	const int precision = static_cast<int>(digits.size());
	// The limit moves with the digit count: 100 has one digit and exponent 2, so it becomes
	// "1E+02", while 125 has three and stays plain.
	if (exponent < -4 || exponent >= precision)
		return text + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + ExponentText(exponent);
	if (exponent < 0)
		return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
	// The exponent is below the digit count here, so there are enough digits to fill the whole
	// part without padding.
	const auto whole = static_cast<std::size_t>(exponent) + 1;
	return text + digits.substr(0, whole) + (digits.size() > whole ? "." + digits.substr(whole) : "");
}

}  // namespace Engine::NumberText
