#pragma once

#include <functional>
#include <string>

namespace Game {

// The ad-mediation facility of the platform, as far as rewarded videos need it: start-up with the
// application key, availability and capping queries, showing the video of a placement, and the events
// that report what became of a show. Events are delivered on the main thread.
class AdService {
public:
	// What the service reports about rewarded videos; an unset callback is skipped.
	struct Events {
		std::function<void(bool available)> availabilityChanged;
		std::function<void()> opened, closed, started, ended, clicked;
		// The video was watched to its end: the placement's name, the reward's name and amount.
		std::function<void(const std::string &placement, const std::string &rewardName, int rewardAmount)> rewarded;
		// The video could not be shown after it was asked for.
		std::function<void(int code, const std::string &description)> showFailed;
	};

	virtual ~AdService() = default;
	// Checks the integration (writes what it finds to the debug log).
	virtual void ValidateIntegration() = 0;
	// Starts the service with the game's application key.
	virtual void Init(const std::string &appKey) = 0;
	// Replaces the event callbacks.
	virtual void SetEvents(Events events) = 0;
	// Whether a rewarded video is loaded and can be shown.
	virtual bool IsRewardedVideoAvailable() = 0;
	// Whether the service caps the placement for now.
	virtual bool IsRewardedVideoPlacementCapped(const std::string &placement) = 0;
	// Shows the rewarded video of a placement; the outcome arrives as events.
	virtual void ShowRewardedVideo(const std::string &placement) = 0;
	// Forgets the server parameters of the next rewarded video.
	virtual void ClearRewardedVideoServerParameters() = 0;
	// The application went to the background (true) or came back (false).
	virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace Game
