#pragma once

#include "common/SceneSingleton.h"
#include "engine/ui/UiEvent.h"
#include "services/ads/AdService.h"

#include <memory>
#include <optional>
#include <string>

namespace Game {

// Wraps the ad-mediation service: starts it, asks it for the rewarded video of a placement and turns
// its answers into two events of its own. Lives across scene changes.
class AdNetworkManager : public SceneSingleton<AdNetworkManager> {
public:
	// The placement whose reward buys skin coins.
	static constexpr const char *SkinCoinsPlacement = "add_skin_coins";

	// A video was watched to its end and its reward is due (the placement's name).
	Engine::UiEvent<std::string> AdRewardRequestSuccess;
	// A video was asked for and cannot be shown (the placement's name, why).
	Engine::UiEvent<std::string, std::string> AdRewardVideoNotAvailable;

	// Clears the server parameters, logs the placement and shows its video.
	void ShowRewardVideoWithPlacement(const std::string &placementName);
	// Shows the video of a placement when one is available and the placement is not capped; else
	// raises AdRewardVideoNotAvailable with the reason.
	void ShowRewardVideo(const std::string &placement);
	// Subscribes the manager's handlers to the service's events.
	void InitEvents();

	// Replaces the service (a platform's own, or a stand-in of a given behaviour) and starts it.
	void SetService(std::unique_ptr<AdService> replacement);
	// The service in use.
	AdService &Service() { return *service; }
	// The placement of the show that may still pay, if any.
	const std::optional<std::string> &PendingPlacement() const { return pending; }

	// The message of a capped placement, and of no video loaded.
	static std::string CappedMessage(const std::string &placement);
	static const std::string NotAvailableMessage;

protected:
	// Keeps the manager across scene loads, validates the integration and starts the local service.
	void Init() override;
	// Passes the paused flag on to the service.
	void OnApplicationPause(bool paused) override;

private:
	// Starts the present service with the application key and subscribes to it.
	void StartService(AdService &started);
	void OnRewarded(const std::string &placement, const std::string &rewardName, int amount);
	void OnShowFailed(int code, const std::string &description);
	// The application key from the ads record (a built-in default when the record has none).
	std::string ApplicationKey() const;

	std::unique_ptr<AdService> service;
	// One show pays at most once: the placement of the show asked for, until its reward or its end.
	std::optional<std::string> pending;
};

}  // namespace Game
