/*
 * Hooks a click listener onto each button found under its object when it awakes; buttons added
 * later get none. The listener holds copies of the strength, half time and sound, so changing the
 * fields afterwards doesn't alter it.
 */
#include "ui/ButtonBounceEffect.h"

#include "content/ContentLoader.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "ui/AudioController.h"

#include <vector>

namespace Game {

void ButtonBounceEffect::Awake()
{
	std::vector<Engine::Button *> buttons;
	GetObject().GetComponentsInChildren(buttons, true);
	const float strength = bounceStrength;
	const float half = bounceTime / 2;
	// Each click also clicks audibly, through the scene's audio hub.
	const Engine::AudioClip click = ContentLoader::Of(GetWorld()).RoleSound("button");
	for (Engine::Button *button : buttons) {
		// A handle, because the button may be gone by the time the listener runs.
		Engine::Handle<Engine::Transform> target(button->GetTransform());
		button->onClick.AddPersistentListener([target, strength, half, click] {
			Engine::Transform *t = target.Get();
			if (!t)
				return;
			if (AudioController *hub = AudioController::Instance())
				hub->PlayOneShot(click);
			Engine::World &world = t->GetObject().GetWorld();
			// A bounce still running is ended first, or quick clicks would leave two sequences
			// driving the same scale.
			world.Tweens().Kill(*t, true);
			Engine::Sequence::Create(world).Append(Engine::Tween::Scale(world, *t, strength, half)).Append(Engine::Tween::Scale(world, *t, 1.0f, half)).SetTarget(*t);
		});
	}
}

}  // namespace Game
