/*
 * Draws the state of one skin cell: the frame follows the toggle, a bounce marks the frame and the
 * picture, and ownership sets lock, toggle and alpha together. Each part is looked up through its
 * handle and skipped when absent, so a cell may lack some of them.
 */
#include "progression/SkinButton.h"

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Game {

namespace {
constexpr float BounceScale = 1.3f;
constexpr float BounceHalf = 0.15f;
constexpr float NotOwnedAlpha = 0.5f;

void Bounce(Engine::World &world, Engine::Object *object)
{
	if (!object)
		return;
	Engine::Transform &t = object->GetTransform();
	// Ends a bounce still running, so that two sequences never scale one transform at once. The
	// new sequence names the transform as its target for the same reason.
	world.Tweens().Kill(t);
	Engine::Sequence::Create(world).Append(Engine::Tween::Scale(world, t, BounceScale, BounceHalf)).Append(Engine::Tween::Scale(world, t, 1.0f, BounceHalf)).SetTarget(t);
}
}  // namespace

void SkinButton::CheckStatus()
{
	if (Engine::Object *frame = fakeSelector.Get())
		if (const Engine::Toggle *t = toggle.Get())
			frame->SetActive(t->IsOn());
}

void SkinButton::BounceSelector()
{
	Bounce(GetWorld(), fakeSelector.Get());
	Bounce(GetWorld(), avatar ? &avatar->GetObject() : nullptr);
}

void SkinButton::SetOwned(bool owned)
{
	if (Engine::Object *lock = skinLock.Get())
		lock->SetActive(!owned);
	if (Engine::Toggle *t = toggle.Get())
		t->interactable = owned;
	if (Engine::Image *picture = avatar.Get())
		picture->SetAlpha(owned ? 1.0f : NotOwnedAlpha);
}

}  // namespace Game
