/*
 * Runs rewarded videos through a replaceable ad service and passes on each reward at most once.
 * Init installs the local service; SetService swaps it, starts it and attaches the handlers. A
 * show stores its placement in pending, and the service's later answer is checked against that
 * before listeners hear of it.
 */
#include "services/AdNetworkManager.h"

#include "data/AdsConfig.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "services/ads/LocalAdService.h"

namespace Game {

namespace {
constexpr const char *AdsRecord = "ads_cfg";
}  // namespace

const std::string AdNetworkManager::NotAvailableMessage = "Rewarded Video is not available now.\nTry later.";

std::string AdNetworkManager::CappedMessage(const std::string &placement)
{
	return "RewardedVideoPlacement: " + placement + " is Capped. Try later.";
}

void AdNetworkManager::Init()
{
	GetObject().DontDestroyOnLoad();
	SetService(std::make_unique<LocalAdService>(GetWorld(), LocalAdService::Behaviour::Available));
}

void AdNetworkManager::SetService(std::unique_ptr<AdService> replacement)
{
	// Null is refused, so from Init on there is a service, which the other methods use without
	// checking.
	if (!replacement)
		return;
	// The old service loses its handlers before it goes, and its unfinished show can no longer
	// pay.
	if (service)
		service->SetEvents({});
	service = std::move(replacement);
	pending.reset();
	StartService(*service);
}

void AdNetworkManager::StartService(AdService &started)
{
	started.ValidateIntegration();
	started.Init(ApplicationKey());
	InitEvents();
}

std::string AdNetworkManager::ApplicationKey() const
{
	const std::shared_ptr<const AdsConfig> record = Records::Load<AdsConfig>(AdsRecord);
	return record ? record->appKey : AdsConfig{}.appKey;
}

void AdNetworkManager::InitEvents()
{
	Engine::Log &log = GetWorld().GetLog();
	// The service may answer late, so the handlers that call the manager go through a handle and
	// do nothing once it is gone.
	Engine::Handle<AdNetworkManager> self(*this);
	AdService::Events events;
	events.availabilityChanged = [&log](bool available) { log.Info(std::string("Rewarded video availability: ") + (available ? "true" : "false")); };
	events.opened = [&log] { log.Info("Rewarded video opened"); };
	// Closing leaves pending alone, so a reward that arrives after the video has closed still
	// pays.
	events.closed = [&log] { log.Info("Rewarded video closed"); };
	events.started = [&log] { log.Info("Rewarded video started"); };
	events.ended = [&log] { log.Info("Rewarded video ended"); };
	events.clicked = [&log] { log.Info("Rewarded video clicked"); };
	events.rewarded = [self](const std::string &placement, const std::string &rewardName, int amount) {
		if (AdNetworkManager *manager = self.Get())
			manager->OnRewarded(placement, rewardName, amount);
	};
	events.showFailed = [self](int code, const std::string &description) {
		if (AdNetworkManager *manager = self.Get())
			manager->OnShowFailed(code, description);
	};
	service->SetEvents(std::move(events));
}

void AdNetworkManager::ShowRewardVideoWithPlacement(const std::string &placementName)
{
	service->ClearRewardedVideoServerParameters();
	GetWorld().GetLog().Warning("show video placement " + placementName);
	ShowRewardVideo(placementName);
}

void AdNetworkManager::ShowRewardVideo(const std::string &placement)
{
	std::string message;
	if (service->IsRewardedVideoAvailable()) {
		if (!service->IsRewardedVideoPlacementCapped(placement)) {
			// Set before the call, because a service may answer from within it, and a reward that
			// finds nothing pending is dropped.
			pending = placement;
			service->ShowRewardedVideo(placement);
			return;
		}
		message = CappedMessage(placement);
	} else {
		message = NotAvailableMessage;
	}
	AdRewardVideoNotAvailable.Invoke(placement, message);
}

void AdNetworkManager::OnRewarded(const std::string &placement, const std::string &rewardName, int amount)
{
	Engine::Log &log = GetWorld().GetLog();
	log.Info("Rewarded video reward " + rewardName + " " + std::to_string(amount));
	// A network may deliver the reward of one show twice (or a reward for no show): it pays once.
	if (!pending || *pending != placement) {
		log.Warning("Rewarded video: a reward for placement " + placement + " with no show waiting for it is ignored");
		return;
	}
	// Cleared before the listeners run: one that starts another show sets pending anew, and
	// clearing it afterwards would lose that show's reward.
	pending.reset();
	AdRewardRequestSuccess.Invoke(placement);
}

void AdNetworkManager::OnShowFailed(int code, const std::string &description)
{
	GetWorld().GetLog().Warning("Rewarded video failed to show: " + std::to_string(code) + " " + description);
	// A reward that still arrives for the failed show is ignored.
	pending.reset();
}

void AdNetworkManager::OnApplicationPause(bool paused)
{
	service->OnApplicationPause(paused);
}

}  // namespace Game
