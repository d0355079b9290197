/*
 * Plays the drop clip on every enable and cross-fades to the idle clip when it completes. The
 * callback keeps a handle, so a player gone by then is simply skipped.
 */
#include "game/presentation/CrownActivator.h"

#include "common/AnimationUtils.h"
#include "engine/Object.h"

namespace Game {

void CrownActivator::OnEnable()
{
	if (!anim)
		anim = GetObject().GetComponent<Engine::AnimationPlayer>();
	Engine::AnimationPlayer *player = anim.Get();
	if (!player)
		return;
	player->Play("Crown_drop");
	Engine::Handle<Engine::AnimationPlayer> handle(player);
	AnimationUtils::WaitUntilComplete(*player, *this, [handle] {
		if (Engine::AnimationPlayer *p = handle.Get())
			p->CrossFade("Crown_idle");
	});
}

}  // namespace Game
