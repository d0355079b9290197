/*
 * Fills the three service slots with local, journal-writing services and lets each be replaced
 * later. Init has to run before a getter is used, because the getters dereference the pointers
 * directly.
 */
#include "services/analytics/AnalyticsServices.h"

#include "services/analytics/LocalAttributionAnalytics.h"
#include "services/analytics/LocalEventAnalytics.h"
#include "services/analytics/LocalSocialSdk.h"

namespace Game {

void AnalyticsServices::Init()
{
	GetObject().DontDestroyOnLoad();
	attribution = std::make_unique<LocalAttributionAnalytics>(GetWorld());
	events = std::make_unique<LocalEventAnalytics>(GetWorld());
	social = std::make_unique<LocalSocialSdk>(GetWorld());
}

void AnalyticsServices::SetAttribution(std::unique_ptr<AttributionAnalytics> service)
{
	// Replacing destroys the old service, so a reference taken earlier from Attribution() must not
	// be kept across this call.
	if (service)
		attribution = std::move(service);
}

void AnalyticsServices::SetEvents(std::unique_ptr<EventAnalytics> service)
{
	if (service)
		events = std::move(service);
}

void AnalyticsServices::SetSocial(std::unique_ptr<SocialSdk> service)
{
	if (service)
		social = std::move(service);
}

}  // namespace Game
