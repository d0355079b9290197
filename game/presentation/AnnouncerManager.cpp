/*
 * Turns each death into a banner window and limits how many are seen together. CallAnnouncer opens
 * the banner and puts it in the shown queue or the waiting queue; when a banner is destroyed it
 * reports back through BannerDestroyed, which frees its place and brings in the oldest waiting
 * one. A banner sits in one queue at a time, and that is how BannerDestroyed tells the two cases
 * apart. Both queues hold handles, so they are pruned before their sizes or fronts are relied on.
 */
#include "game/presentation/AnnouncerManager.h"

#include "common/LiveInstance.h"
#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/presentation/KillAnnouncer.h"
#include "ui/AudioController.h"
#include "ui/WindowManager.h"

#include <algorithm>

namespace Game {

namespace {
// Drops empty handles and also banners whose object is already marked destroyed while the handle
// still resolves; either would take up one of the two places.
void Prune(std::deque<Engine::Handle<KillAnnouncer>> &queue)
{
	std::erase_if(queue, [](const Engine::Handle<KillAnnouncer> &h) { return !h || h->GetObject().IsDestroyed(); });
}
}  // namespace

AnnouncerManager *AnnouncerManager::Instance()
{
	return LiveInstance<AnnouncerManager>();
}

void AnnouncerManager::Awake()
{
	GetWorld().SetInstance<AnnouncerManager>(this);
	currentAnnouncers.clear();
	awaitingAnnouncers.clear();
}

void AnnouncerManager::CallAnnouncer(const std::string &killerName, const std::string &victimName)
{
	Prune(currentAnnouncers);
	// Counted before the new banner joins, because both tests below need the old number. With one
	// banner shown, the second is enqueued and must stay awake; a fresh count would give 2 and
	// send it to sleep.
	const std::size_t shown = currentAnnouncers.size();
	// The cast gives null when no window opened or the window is of another type; the death is
	// then only logged and the queues stay unchanged.
	auto *banner = dynamic_cast<KillAnnouncer *>(WindowManager::Instance().Open(announcer, true, true));
	if (!banner) {
		GetWorld().GetLog().Warning("No kill banner to announce " + victimName);
		return;
	}
	// A knock-out stinger with every banner.
	if (AudioController *hub = AudioController::Instance())
		hub->PlayOneShot(ContentLoader::Of(GetWorld()).RoleSound("kill"));
	if (shown < 2)
		EnqueueKillAnnouncer(*banner);
	else
		awaitingAnnouncers.push_back(banner);
	banner->Init(killerName, victimName, shown > 1);
}

void AnnouncerManager::EnqueueKillAnnouncer(KillAnnouncer &banner)
{
	// The banner is placed before it is unpaused, so it does not show at another spot first.
	if (!announcerTransform.empty())
		if (Engine::Transform *top = announcerTransform[0].Get())
			banner.GetTransform().SetPosition(top->Position());
	// Tested before the new banner is pushed: a size of 1 means exactly one older banner occupies
	// the top place.
	if (currentAnnouncers.size() == 1)
		MovePrevAnnouncerDown();
	banner.UnpauseAnnouncer();
	currentAnnouncers.push_back(&banner);
}

void AnnouncerManager::MovePrevAnnouncerDown()
{
	Prune(currentAnnouncers);
	if (currentAnnouncers.empty() || currentAnnouncers.size() > 2 || announcerTransform.size() < 2)
		return;
	KillAnnouncer *oldest = currentAnnouncers.front().Get();
	Engine::Transform *lower = announcerTransform[1].Get();
	// Progress is the banner's alpha, so one below 0.1 is left to finish fading where it is.
	if (!oldest || !lower || oldest->Progress() < 0.1f)
		return;
	Engine::World &world = GetWorld();
	// Targeting the tween at the banner's object lets the banner end this move together with its
	// other tweens when it is destroyed.
	Engine::Tween::MoveY(world, oldest->GetTransform(), lower->Position().y, 0.5f).SetTarget(oldest->GetObject());
}

void AnnouncerManager::DequeueAnnouncer()
{
	if (!currentAnnouncers.empty())
		currentAnnouncers.pop_front();
	ShowNextWaiting();
}

void AnnouncerManager::ShowNextWaiting()
{
	Prune(currentAnnouncers);
	Prune(awaitingAnnouncers);
	if (!awaitingAnnouncers.empty()) {
		// Pruning has just removed the dead handles, so the front one can be dereferenced.
		KillAnnouncer *next = awaitingAnnouncers.front().Get();
		awaitingAnnouncers.pop_front();
		EnqueueKillAnnouncer(*next);
		next->UnpauseAnnouncer();
	} else if (currentAnnouncers.size() == 2) {
		MovePrevAnnouncerDown();
	}
}

void AnnouncerManager::BannerDestroyed(KillAnnouncer &banner)
{
	auto same = [&](const Engine::Handle<KillAnnouncer> &h) { return h.Get() == &banner; };
	// A banner still waiting (only at the end of its scene) leaves its own queue and takes no shown one with it.
	if (auto waiting = std::find_if(awaitingAnnouncers.begin(), awaitingAnnouncers.end(), same); waiting != awaitingAnnouncers.end()) {
		awaitingAnnouncers.erase(waiting);
		return;
	}
	// A shown banner ends 2 s after it was shown, so it is the oldest; should another one end first, that one leaves.
	auto shown = std::find_if(currentAnnouncers.begin(), currentAnnouncers.end(), same);
	if (shown == currentAnnouncers.begin() || shown == currentAnnouncers.end()) {
		DequeueAnnouncer();
		return;
	}
	currentAnnouncers.erase(shown);
	ShowNextWaiting();
}

}  // namespace Game
