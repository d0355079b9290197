#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/Transform.h"

#include <deque>
#include <string>
#include <vector>

namespace Game {

class KillAnnouncer;

// Announces every death in a banner: two banners on screen at most, newer ones wait hidden.
class AnnouncerManager : public Engine::Component {
public:
	// The banner window template.
	Engine::TemplateRef announcer;
	// Element 0: where a new banner appears; element 1: the lower place an older banner moves to.
	std::vector<Engine::Handle<Engine::Transform>> announcerTransform;
	// Banners on screen, oldest first.
	std::deque<Engine::Handle<KillAnnouncer>> currentAnnouncers;
	// Banners made but not shown yet, oldest first.
	std::deque<Engine::Handle<KillAnnouncer>> awaitingAnnouncers;

	// The manager of the match screen (the one that woke last), or null.
	static AnnouncerManager *Instance();

	// Announces one death; an empty killer or the victim's own name is a death without a killer,
	// "disconnect" a runner that left.
	void CallAnnouncer(const std::string &killerName, const std::string &victimName);
	// Shows a banner at the top, moving a single shown one down.
	void EnqueueKillAnnouncer(KillAnnouncer &banner);
	// Moves the oldest shown banner to the lower place unless it has almost faded.
	void MovePrevAnnouncerDown();
	// A banner ended: the oldest shown one leaves and the oldest waiting one, if any, is shown.
	void DequeueAnnouncer();
	// Called by a banner as it is destroyed: a waiting one only leaves the waiting queue, a shown one dequeues.
	void BannerDestroyed(KillAnnouncer &banner);

protected:
	void Awake() override;

private:
	// Shows the oldest waiting banner, or moves the older of two shown ones down when none waits.
	void ShowNextWaiting();
};

}  // namespace Game
