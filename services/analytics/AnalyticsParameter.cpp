/*
 * Each factory sets the type tag and the one value field that goes with it; the other value fields
 * keep their defaults, so two parameters built from the same arguments compare equal.
 */
#include "services/analytics/AnalyticsParameter.h"

namespace Game {

AnalyticsParameter AnalyticsParameter::String(std::string name, std::string value)
{
	AnalyticsParameter p;
	p.name = std::move(name);
	p.type = Type::String;
	p.text = std::move(value);
	return p;
}

AnalyticsParameter AnalyticsParameter::Number(std::string name, float value)
{
	AnalyticsParameter p;
	p.name = std::move(name);
	p.type = Type::Number;
	p.number = value;
	return p;
}

AnalyticsParameter AnalyticsParameter::Integer(std::string name, std::int64_t value)
{
	AnalyticsParameter p;
	p.name = std::move(name);
	p.type = Type::Integer;
	p.integer = value;
	return p;
}

}  // namespace Game
