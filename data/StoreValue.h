#pragma once

#include "engine/Clock.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace Game {

// How the settings store turns typed values into JSON values and back, and into their text form.
class StoreValue {
public:
	using Json = nlohmann::ordered_json;

	// A value as the typed adds store it.
	static Json ToJson(bool value) { return value; }
	static Json ToJson(int value) { return value; }
	static Json ToJson(std::int64_t value) { return value; }
	// A float keeps its shortest decimal form ("0.05", not the float's exact double).
	static Json ToJson(float value);
	static Json ToJson(double value) { return value; }
	static Json ToJson(const std::string &value) { return value; }
	static Json ToJson(const char *value) { return std::string(value); }
	// A date and time as its round-trip text with seven fractional digits and the local offset.
	static Json ToJson(const Engine::LocalDateTime &value) { return value.ToRoundTripString(); }
	static Json ToJson(const Json &value) { return value; }

	// The stored value converted to T (bool, int, std::int64_t, float, double, std::string or
	// Engine::LocalDateTime): numbers, booleans and their text forms convert into each other
	// ("0" reads as 0, "False" as false); nothing when it cannot be converted.
	template <class T>
	static std::optional<T> Convert(const Json &value);

	// A value's ordinary text form ("5", "False", "0.5", the text itself, the round-trip date).
	static std::string Text(bool value) { return value ? "True" : "False"; }
	static std::string Text(int value) { return std::to_string(value); }
	static std::string Text(std::int64_t value) { return std::to_string(value); }
	static std::string Text(float value);
	static std::string Text(double value);
	static std::string Text(const std::string &value) { return value; }
	static std::string Text(const Engine::LocalDateTime &value) { return value.ToRoundTripString(); }

	// A double as the nearest float; beyond the float range it becomes an infinity.
	static float NarrowToFloat(double value);

	// A short description of a stored value for log messages.
	static std::string Describe(const Json &value);

	// The name of a value type for log messages.
	template <class T>
	static const char *TypeName()
	{
		if constexpr (std::is_same_v<T, bool>)
			return "boolean";
		else if constexpr (std::is_same_v<T, int>)
			return "integer";
		else if constexpr (std::is_same_v<T, std::int64_t>)
			return "64-bit integer";
		else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
			return "number";
		else if constexpr (std::is_same_v<T, std::string>)
			return "string";
		else
			return "date and time";
	}
};

template <>
std::optional<bool> StoreValue::Convert<bool>(const Json &value);
template <>
std::optional<int> StoreValue::Convert<int>(const Json &value);
template <>
std::optional<std::int64_t> StoreValue::Convert<std::int64_t>(const Json &value);
template <>
std::optional<float> StoreValue::Convert<float>(const Json &value);
template <>
std::optional<double> StoreValue::Convert<double>(const Json &value);
template <>
std::optional<std::string> StoreValue::Convert<std::string>(const Json &value);
template <>
std::optional<Engine::LocalDateTime> StoreValue::Convert<Engine::LocalDateTime>(const Json &value);

}  // namespace Game
