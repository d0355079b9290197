/*
 * Turns an event's string pairs into the journal's parameter array, keeping their order.
 */
#include "services/analytics/LocalAttributionAnalytics.h"

#include <nlohmann/json.hpp>

namespace Game {

void LocalAttributionAnalytics::TrackEvent(const std::string &eventName, const Values &values)
{
	// Made an array up front, so an event without values is written as [] and not as null.
	nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
	for (const auto &[name, value] : values)
		parameters.push_back({{"name", name}, {"type", "string"}, {"value", value}});
	journal.Write(eventName, std::move(parameters));
}

}  // namespace Game
