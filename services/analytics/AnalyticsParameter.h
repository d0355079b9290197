#pragma once

#include <cstdint>
#include <string>

namespace Game {

// One typed parameter of an event of the second analytics service.
struct AnalyticsParameter {
	enum class Type { String, Number, Integer };

	std::string name;
	Type type = Type::String;
	std::string text;
	float number = 0;
	std::int64_t integer = 0;

	// A string parameter.
	static AnalyticsParameter String(std::string name, std::string value);
	// A number (32-bit float) parameter.
	static AnalyticsParameter Number(std::string name, float value);
	// An integer parameter.
	static AnalyticsParameter Integer(std::string name, std::int64_t value);
	bool operator==(const AnalyticsParameter &) const = default;
};

}  // namespace Game
