#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Game {

// The attribution analytics service: named events with string parameters, in the order given.
class AttributionAnalytics {
public:
	using Values = std::vector<std::pair<std::string, std::string>>;

	virtual ~AttributionAnalytics() = default;
	// Sends one event with its parameters.
	virtual void TrackEvent(const std::string &eventName, const Values &values) = 0;
};

}  // namespace Game
