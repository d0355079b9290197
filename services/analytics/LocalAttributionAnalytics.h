#pragma once

#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AttributionAnalytics.h"

namespace Game {

// The attribution service of this build: writes each event to "analytics_attribution.jsonl" and the log.
class LocalAttributionAnalytics : public AttributionAnalytics {
public:
	// The file in the data folder that the lines go to.
	static constexpr const char *FileName = "analytics_attribution.jsonl";

	// Writes into the world's data folder.
	explicit LocalAttributionAnalytics(Engine::World &world) : journal(world, FileName, "Attribution analytics") {}
	// Writes the event with its string parameters.
	void TrackEvent(const std::string &eventName, const Values &values) override;

private:
	AnalyticsJournal journal;
};

}  // namespace Game
