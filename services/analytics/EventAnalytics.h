#pragma once

#include "services/analytics/AnalyticsParameter.h"

#include <string>
#include <vector>

namespace Game {

// The second analytics service: custom events with typed parameters, in the order given.
class EventAnalytics {
public:
	virtual ~EventAnalytics() = default;
	// Sends one custom event with its parameters.
	virtual void CustomEvent(const std::string &eventName, const std::vector<AnalyticsParameter> &parameters) = 0;
};

}  // namespace Game
