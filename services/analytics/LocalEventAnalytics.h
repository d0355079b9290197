#pragma once

#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/EventAnalytics.h"

namespace Game {

// The second analytics service of this build: writes each event to "analytics_events.jsonl" and the log.
class LocalEventAnalytics : public EventAnalytics {
public:
	// The file in the data folder that the lines go to.
	static constexpr const char *FileName = "analytics_events.jsonl";

	// Writes into the world's data folder.
	explicit LocalEventAnalytics(Engine::World &world) : journal(world, FileName, "Event analytics") {}
	// Writes the event with its typed parameters.
	void CustomEvent(const std::string &eventName, const std::vector<AnalyticsParameter> &parameters) override;

private:
	AnalyticsJournal journal;
};

}  // namespace Game
