/*
 * Swaps the sprites of a character's separate body-part renderers to those of one look. ChangeSkin
 * hides the lock on every valid change, and look 0 then brings it back through
 * EnableMysteryVisual, so the hiding has to come first.
 */
#include "game/match/VisualChanger.h"

#include "engine/Object.h"

namespace Game {

namespace {
// An absent renderer is skipped, so a character without, say, a tail shares this code.
void Dress(const Engine::Handle<Engine::SpriteRenderer> &part, const Engine::Sprite &sprite)
{
	if (Engine::SpriteRenderer *renderer = part.Get())
		renderer->sprite = sprite.name;
}
}  // namespace

void VisualChanger::Awake()
{
	if (!anim)
		anim = GetObject().GetComponentInChildren<Engine::AnimationPlayer>(true);
}

void VisualChanger::ChangeSkin(int skinId, bool)
{
	// With 4 looks, ids 0 to 3 pass; -1 and 4 leave the lock and the sprites as they were.
	if (skinId < 0 || skinId >= LookCount())
		return;
	if (Engine::Object *lock = skinLock.Get())
		lock->SetActive(false);
	const Skin &look = skins[static_cast<std::size_t>(skinId)];
	Dress(bodyTop, look.bodyTop);
	Dress(hair, look.hair);
	Dress(eyes, look.eyes);
	Dress(nose, look.nose);
	Dress(bodyDown, look.bodyDown);
	Dress(tail, look.tail);
	if (skinId == 0)
		EnableMysteryVisual();
}

void VisualChanger::EnableMysteryVisual()
{
	if (Engine::AnimationPlayer *player = anim.Get())
		player->Play("Mystery_Idle");
	if (Engine::Object *lock = skinLock.Get())
		lock->SetActive(true);
}

}  // namespace Game
