/*
 * Turns an event's typed parameters into the journal's JSON array, in the order given; the type
 * tag decides which field of a parameter supplies the value.
 */
#include "services/analytics/LocalEventAnalytics.h"

#include "engine/NumberText.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Game {

void LocalEventAnalytics::CustomEvent(const std::string &eventName, const std::vector<AnalyticsParameter> &parameters)
{
	nlohmann::ordered_json list = nlohmann::ordered_json::array();
	for (const AnalyticsParameter &p : parameters) {
		nlohmann::ordered_json entry;
		entry["name"] = p.name;
		switch (p.type) {
		case AnalyticsParameter::Type::String:
			entry["type"] = "string";
			entry["value"] = p.text;
			break;
		case AnalyticsParameter::Type::Number:
			// The shortest text of the 32-bit float, so 0.1 reads 0.1 and not its double widening.
			entry["type"] = "number";
			// Parsed back into a double so that the JSON holds a number, not quoted text; 0.1f
			// widened directly would print as 0.10000000149011612.
			entry["value"] = std::stod(Engine::NumberText::ShortestFloat(p.number));
			break;
		case AnalyticsParameter::Type::Integer:
			entry["type"] = "integer";
			entry["value"] = p.integer;
			break;
		}
		list.push_back(std::move(entry));
	}
	journal.Write(eventName, std::move(list));
}

}  // namespace Game
