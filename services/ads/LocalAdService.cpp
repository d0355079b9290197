/*
 * Plays the part of an ad network by raising the events of a rewarded video itself. Init makes
 * videos available unless the behaviour is None; ShowRewardedVideo then refuses, fails, finishes
 * at once or opens an AdVideoScreen, whose closing leads to Finish. The screen handle marks a show
 * in progress and blocks a second one.
 */
#include "services/ads/LocalAdService.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "services/ads/AdVideoScreen.h"

namespace Game {

namespace {
// The error the stand-in reports for a show that fails after it began.
constexpr int ShowFailedCode = 520;

template <class F, class... A>
void Raise(const F &callback, A &&...args)
{
	// Calling an empty std::function throws, so unset callbacks are skipped here.
	if (callback)
		callback(std::forward<A>(args)...);
}
}  // namespace

LocalAdService::LocalAdService(Engine::World &world, Behaviour behaviour, Presentation presentation) : world(world), behaviour(behaviour), presentation(presentation) {}

LocalAdService::~LocalAdService()
{
	// The screen's callback captures this service, and the screen can outlive it; clearing the
	// callback prevents a call into a destroyed object.
	if (AdVideoScreen *showing = screen.Get())
		showing->onClosed = nullptr;
}

bool LocalAdService::ParseBehaviour(const std::string &text, Behaviour &behaviour)
{
	// On unknown text the output parameter keeps its previous value.
	if (text == "available")
		behaviour = Behaviour::Available;
	else if (text == "none")
		behaviour = Behaviour::None;
	else if (text == "capped")
		behaviour = Behaviour::Capped;
	else if (text == "fail")
		behaviour = Behaviour::Fail;
	else
		return false;
	return true;
}

void LocalAdService::ValidateIntegration()
{
	world.GetLog().Info("Local ad service: no ad network in this build; rewarded videos are stood in for");
}

void LocalAdService::Init(const std::string &appKey)
{
	// Set first, because the availability reported below depends on it. Callbacks must be
	// installed before Init to receive that report.
	started = true;
	world.GetLog().Info("Local ad service started for application key " + appKey);
	Raise(events.availabilityChanged, IsRewardedVideoAvailable());
}

void LocalAdService::SetEvents(Events replacement)
{
	events = std::move(replacement);
}

bool LocalAdService::IsRewardedVideoAvailable()
{
	return started && behaviour != Behaviour::None;
}

bool LocalAdService::IsRewardedVideoPlacementCapped(const std::string &)
{
	return behaviour == Behaviour::Capped;
}

AdVideoScreen *LocalAdService::Showing() const
{
	return screen.Get();
}

void LocalAdService::ShowRewardedVideo(const std::string &placement)
{
	// Capping is not checked here: a capped placement still plays unless the caller asks
	// IsRewardedVideoPlacementCapped first. A refusal raises showFailed alone, without opened or
	// closed.
	if (!IsRewardedVideoAvailable() || screen) {
		Raise(events.showFailed, ShowFailedCode, screen ? "A video is already showing" : "No video loaded");
		return;
	}
	Raise(events.opened);
	Raise(events.started);
	// A show that breaks off still raises closed after showFailed, matching the opened already
	// sent, but neither ended nor rewarded.
	if (behaviour == Behaviour::Fail) {
		Raise(events.showFailed, ShowFailedCode, "The video stopped while it played");
		Raise(events.closed);
		return;
	}
	if (presentation == Presentation::Headless) {
		Finish(placement, true);
		return;
	}
	// The placement is captured by value because the callback runs after this call has returned.
	screen = AdVideoScreen::Show(world, VideoSeconds, [this, placement](bool watched) { Finish(placement, watched); });
}

void LocalAdService::Finish(const std::string &placement, bool watched)
{
	// Released before the events go out: the screen object still exists while it reports, and a
	// handler that asks for another video would otherwise be told one is showing. The reward comes
	// before closed, so a closed handler can already know the outcome.
	screen.Reset();
	if (watched) {
		Raise(events.ended);
		Raise(events.rewarded, placement, RewardName, RewardAmount);
	}
	Raise(events.closed);
}

void LocalAdService::OnApplicationPause(bool isPaused)
{
	paused = isPaused;
}

}  // namespace Game
