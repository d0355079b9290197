#pragma once

#include "engine/Handle.h"
#include "services/ads/AdService.h"

#include <string>

namespace Engine {
class World;
}

namespace Game {

class AdVideoScreen;

// The ad service of a build without an ad network: it stands in for one so that every path of a
// rewarded video can be played. How it behaves is chosen at start (--ads): a video that is watched to
// its end, no video loaded, every placement capped, or a show that fails after it began. Headless it
// answers at once; on a screen it plays a full-screen stand-in with a countdown and then a close control.
class LocalAdService : public AdService {
public:
	enum class Behaviour { Available, None, Capped, Fail };
	enum class Presentation { Headless, Screen };

	// The reward the stand-in reports, as a network configured for the game would.
	static constexpr const char *RewardName = "coins";
	static constexpr int RewardAmount = 200;
	// Seconds the screen stand-in counts down before its close control shows.
	static constexpr int VideoSeconds = 5;

	LocalAdService(Engine::World &world, Behaviour behaviour, Presentation presentation = Presentation::Headless);
	// A screen still showing reports to nobody once the service is gone.
	~LocalAdService() override;
	LocalAdService(const LocalAdService &) = delete;
	LocalAdService &operator=(const LocalAdService &) = delete;

	// Reads "available", "none", "capped" or "fail"; false for anything else.
	static bool ParseBehaviour(const std::string &text, Behaviour &behaviour);

	void ValidateIntegration() override;
	void Init(const std::string &appKey) override;
	void SetEvents(Events events) override;
	bool IsRewardedVideoAvailable() override;
	bool IsRewardedVideoPlacementCapped(const std::string &placement) override;
	void ShowRewardedVideo(const std::string &placement) override;
	void ClearRewardedVideoServerParameters() override {}
	void OnApplicationPause(bool paused) override;

	// Whether the service was told that the application is in the background.
	bool Paused() const { return paused; }
	// The screen stand-in while it shows.
	AdVideoScreen *Showing() const;

private:
	// The screen stand-in closed; watched says whether its countdown had run out.
	void Finish(const std::string &placement, bool watched);

	Engine::World &world;
	Behaviour behaviour;
	Presentation presentation;
	Events events;
	bool started = false;
	bool paused = false;
	Engine::Handle<AdVideoScreen> screen;
};

}  // namespace Game
