/*
 * Runs one death banner from its texts and icon to its own destruction. Init builds the timeline
 * that waits, fades the group and destroys the object; a banner that has to queue is paused there
 * and hidden until UnpauseAnnouncer. OnDestroy tells the manager, which can then show the next
 * one.
 */
#include "game/presentation/KillAnnouncer.h"

#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AnnouncerManager.h"

namespace Game {

float KillAnnouncer::Progress() const
{
	const Engine::CanvasGroup *group = canvasGroup.Get();
	return group ? group->alpha : 0.0f;
}

void KillAnnouncer::Init(const std::string &killer, const std::string &victim, bool sendToSleep)
{
	if (Engine::Text *right = rightText.Get())
		right->text = victim;
	std::string left = killer;
	const Engine::Sprite *shown = &targetLock;
	// "disconnect" is a marker and not a name, so the left label is emptied. A killer equal to the
	// victim is treated like an empty one: cross icon and no left name.
	if (killer == "disconnect") {
		left.clear();
		shown = &disconnectIcon;
	} else if (killer.empty() || killer == victim) {
		left.clear();
		shown = &cross;
	}
	if (Engine::Text *leftLabel = leftText.Get())
		leftLabel->text = left;
	if (Engine::Image *image = icon.Get())
		image->sprite = shown->name;

	Engine::World &world = GetWorld();
	Engine::Handle<KillAnnouncer> self(this);
	seq = Engine::Sequence::Create(world);
	seq.AppendInterval(1);
	if (Engine::CanvasGroup *group = canvasGroup.Get()) {
		Engine::Handle<Engine::CanvasGroup> target(group);
		seq.Append(Engine::Tween::To(
			world, *group, [target] { return target->alpha; }, [target](float a) { target->alpha = a; }, 0.0f, 1.0f));
	} else {
		// Without a group to fade, the second still passes, so the banner lasts 2 s either way.
		seq.AppendInterval(1);
	}
	seq.AppendCallback([self] {
		if (KillAnnouncer *banner = self.Get()) {
			Engine::World &w = banner->GetWorld();
			// Ends the tweens aimed at this object, such as the manager's move to the lower place,
			// before the object goes.
			w.Tweens().Kill(banner->GetObject());
			w.Destroy(banner->GetObject());
		}
	});
	seq.SetTarget(GetObject());
	// Pausing holds the whole life at its start, so a banner that waited still gets its full 2 s
	// once shown.
	if (sendToSleep) {
		seq.Pause();
		if (Engine::CanvasGroup *group = canvasGroup.Get())
			group->alpha = 0;
	}
}

void KillAnnouncer::UnpauseAnnouncer()
{
	if (Engine::CanvasGroup *group = canvasGroup.Get())
		group->alpha = 1;
	seq.Play();
}

void KillAnnouncer::OnDestroy()
{
	// When the scene ends the manager may be going too; its queues are then left alone.
	if (AnnouncerManager *manager = AnnouncerManager::Instance(); manager && !manager->GetObject().IsDestroyed())
		manager->BannerDestroyed(*this);
	if (Engine::CanvasGroup *group = canvasGroup.Get())
		group->alpha = 1;
}

}  // namespace Game
