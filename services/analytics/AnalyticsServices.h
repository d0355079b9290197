#pragma once

#include "common/SceneSingleton.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/EventAnalytics.h"
#include "services/analytics/SocialSdk.h"

#include <memory>

namespace Game {

// Holds the two analytics services and the social SDK of the run (the local ones unless replaced).
// Lives across scene changes.
class AnalyticsServices : public SceneSingleton<AnalyticsServices> {
public:
	// The attribution analytics service.
	AttributionAnalytics &Attribution() { return *attribution; }
	// The second analytics service.
	EventAnalytics &Events() { return *events; }
	// The social SDK.
	SocialSdk &Social() { return *social; }

	// Replaces the attribution service (a platform's own, or a test's recorder); null keeps the present one.
	void SetAttribution(std::unique_ptr<AttributionAnalytics> service);
	// Replaces the second analytics service; null keeps the present one.
	void SetEvents(std::unique_ptr<EventAnalytics> service);
	// Replaces the social SDK; null keeps the present one.
	void SetSocial(std::unique_ptr<SocialSdk> service);

protected:
	// Makes the local services and marks the holder to survive scene changes.
	void Init() override;

private:
	std::unique_ptr<AttributionAnalytics> attribution;
	std::unique_ptr<EventAnalytics> events;
	std::unique_ptr<SocialSdk> social;
};

}  // namespace Game
