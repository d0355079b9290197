/*
 * Converts between typed values and the JSON values of the settings store. Conversions to whole
 * numbers go through ToWhole() and those to floating point through ToNumber(), which also accept
 * booleans and number texts. A value that does not fit the wanted type gives nothing instead of a
 * truncated result, so the caller can choose its fallback. Floats are the exception: a number too
 * large for one becomes an infinity.
 */
#include "data/StoreValue.h"

#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Game {

namespace {
using Json = StoreValue::Json;

std::string_view Trim(std::string_view text)
{
	const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
	while (!text.empty() && isSpace(text.front()))
		text.remove_prefix(1);
	while (!text.empty() && isSpace(text.back()))
		text.remove_suffix(1);
	return text;
}

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i) {
		const char x = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] - 'A' + 'a') : a[i];
		const char y = (b[i] >= 'A' && b[i] <= 'Z') ? char(b[i] - 'A' + 'a') : b[i];
		if (x != y)
			return false;
	}
	return true;
}

// An integer text: optional spaces, an optional sign, digits.
std::optional<std::int64_t> ParseInteger(std::string_view text)
{
	text = Trim(text);
	// from_chars accepts a leading minus but no plus, so the plus has to go first.
	if (!text.empty() && text.front() == '+')
		text.remove_prefix(1);
	if (text.empty())
		return std::nullopt;
	std::int64_t value = 0;
	const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
	// The whole text must be used up: "5x" and "1.5" give nothing, and so does a number beyond 64
	// bits.
	if (ec != std::errc() || end != text.data() + text.size())
		return std::nullopt;
	return value;
}

// A number text in the invariant form ("1.5", "-2", "1E+15", "NaN", "Infinity").
std::optional<double> ParseNumber(std::string_view text)
{
	text = Trim(text);
	if (text == "NaN")
		return std::numeric_limits<double>::quiet_NaN();
	if (text == "Infinity" || text == "+Infinity")
		return std::numeric_limits<double>::infinity();
	if (text == "-Infinity")
		return -std::numeric_limits<double>::infinity();
	if (!text.empty() && text.front() == '+')
		text.remove_prefix(1);
	// Only the invariant decimal form: digits, a sign, a point and an exponent (no hex, no "inf").
	bool digit = false;
	for (const char c : text) {
		if (c >= '0' && c <= '9')
			digit = true;
		else if (c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E')
			return std::nullopt;
	}
	// The digit test comes first because front() must not be called on an empty text. It also
	// turns away texts such as "-" or "e".
	if (!digit || text.front() == '+')
		return std::nullopt;
	// strtod needs a terminated string, which a string_view does not promise.
	const std::string copy(text);
	char *end = nullptr;
	const double value = std::strtod(copy.c_str(), &end);
	// Catches texts made of allowed characters in a wrong order: for "1.2.3" strtod stops at the
	// second point.
	if (end != copy.c_str() + copy.size())
		return std::nullopt;
	return value;
}

// A whole number in [min, max]: integers as they are, fractional numbers rounded half to even.
std::optional<std::int64_t> ToWhole(const Json &value, std::int64_t min, std::int64_t max)
{
	std::optional<std::int64_t> whole;
	// Must be asked before is_number_integer(), which is also true for unsigned numbers. One above
	// the signed maximum leaves whole empty instead of wrapping to a negative.
	if (value.is_number_unsigned()) {
		const auto u = value.get<std::uint64_t>();
		if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
			whole = static_cast<std::int64_t>(u);
	} else if (value.is_number_integer()) {
		whole = value.get<std::int64_t>();
	} else if (value.is_number_float()) {
		// In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
		const double d = std::nearbyint(value.get<double>());
		// The bounds are -2^63, included, and 2^63, excluded; casting a double outside them, or a
		// NaN, would be undefined.
		if (std::isfinite(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)
			whole = static_cast<std::int64_t>(d);
	} else if (value.is_boolean()) {
		whole = value.get<bool>() ? 1 : 0;
	} else if (value.is_string()) {
		whole = ParseInteger(value.get_ref<const std::string &>());
	}
	// For int this refuses 3000000000 instead of cutting it down to 32 bits.
	if (whole && (*whole < min || *whole > max))
		return std::nullopt;
	return whole;
}

// Null, arrays and objects have no number and give nothing.
std::optional<double> ToNumber(const Json &value)
{
	if (value.is_number())
		return value.get<double>();
	if (value.is_boolean())
		return value.get<bool>() ? 1.0 : 0.0;
	if (value.is_string())
		return ParseNumber(value.get_ref<const std::string &>());
	return std::nullopt;
}
}  // namespace

StoreValue::Json StoreValue::ToJson(float value)
{
	if (!std::isfinite(value))
		return static_cast<double>(value);
	// Going through the text makes 0.05f the double 0.05; widening it directly would store
	// 0.05000000074505806.
	return std::strtod(Engine::NumberText::ShortestFloat(value).c_str(), nullptr);
}

// Drops a fraction that is only zero: "5.0" becomes "5" and "1.0E+10" becomes "1E+10".
std::string StoreValue::Text(float value)
{
	std::string text = Engine::NumberText::ShortestFloat(value);
	if (const auto e = text.find(".0E"); e != std::string::npos)
		text.erase(e, 2);
	else if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
		text.resize(text.size() - 2);
	return text;
}

std::string StoreValue::Text(double value)
{
	return Engine::NumberText::ShortestDouble(value);
}

// Handles the overflow by hand because casting a finite double beyond the float range is
// undefined. 1e39 gives infinity and -1e39 negative infinity, while NaN and infinities go straight
// to the cast.
float StoreValue::NarrowToFloat(double value)
{
	if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
		// Values that still round to the largest float keep it; the rest overflow.
		const float largest = std::numeric_limits<float>::max();
		// The margin is about half the gap between the two largest floats.
		if (std::fabs(value) < static_cast<double>(largest) * (1 + 0x1p-25))
			return value < 0 ? -largest : largest;
		return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
	}
	return static_cast<float>(value);
}

// The text is JSON, so the string "5" keeps its quotes and can be told from the number 5. Cut
// texts are 60 bytes long: 57 plus three dots.
std::string StoreValue::Describe(const Json &value)
{
	std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
	if (text.size() > 60)
		text = text.substr(0, 57) + "...";
	return text;
}

// Any number but zero is true, yet of the texts only the two words count: the number 1 gives true,
// the string "1" nothing. Ignoring case lets "True" and "False" from Text(bool) read back.
template <>
std::optional<bool> StoreValue::Convert<bool>(const Json &value)
{
	if (value.is_boolean())
		return value.get<bool>();
	if (value.is_number())
		return value.get<double>() != 0;
	if (value.is_string()) {
		const std::string_view text = Trim(value.get_ref<const std::string &>());
		if (EqualsIgnoringCase(text, "true"))
			return true;
		if (EqualsIgnoringCase(text, "false"))
			return false;
	}
	return std::nullopt;
}

template <>
std::optional<int> StoreValue::Convert<int>(const Json &value)
{
	const auto whole = ToWhole(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
	if (!whole)
		return std::nullopt;
	return static_cast<int>(*whole);
}

template <>
std::optional<std::int64_t> StoreValue::Convert<std::int64_t>(const Json &value)
{
	return ToWhole(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

template <>
std::optional<double> StoreValue::Convert<double>(const Json &value)
{
	return ToNumber(value);
}

// Text like "1E39" is a valid number here and gives infinity, not a missing result.
template <>
std::optional<float> StoreValue::Convert<float>(const Json &value)
{
	const auto number = ToNumber(value);
	if (!number)
		return std::nullopt;
	return NarrowToFloat(*number);
}

// Null reads as an empty string, while arrays and objects give nothing.
template <>
std::optional<std::string> StoreValue::Convert<std::string>(const Json &value)
{
	if (value.is_string())
		return value.get<std::string>();
	if (value.is_null())
		return std::string();
	if (value.is_boolean())
		return Text(value.get<bool>());
	// Unsigned goes first, or 18446744073709551615 would be read as signed and printed as -1.
	if (value.is_number_unsigned())
		return std::to_string(value.get<std::uint64_t>());
	if (value.is_number_integer())
		return std::to_string(value.get<std::int64_t>());
	if (value.is_number_float())
		return Text(value.get<double>());
	return std::nullopt;
}

// Only text can be a date; a bare number is not taken as ticks.
template <>
std::optional<Engine::LocalDateTime> StoreValue::Convert<Engine::LocalDateTime>(const Json &value)
{
	if (!value.is_string())
		return std::nullopt;
	return Engine::LocalDateTime::Parse(value.get_ref<const std::string &>());
}

}  // namespace Game
