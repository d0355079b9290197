/*
 * Calls back once an animation stops, through a routine on the parent that polls the player.
 */
#include "common/AnimationUtils.h"

namespace Game {

namespace {
Engine::Routine WaitRoutine(Engine::Handle<Engine::AnimationPlayer> animation, std::function<void()> callback)
{
	// A player that is gone ends the wait too, so callback still runs then.
	co_await Engine::WaitUntil([&animation] { return !animation || !animation->IsPlaying(); });
	if (callback)
		callback();
}
}  // namespace

Engine::RoutineHandle AnimationUtils::WaitUntilComplete(Engine::AnimationPlayer &animation, Engine::Component &parent, std::function<void()> callback)
{
	return parent.StartRoutine(WaitRoutine(Engine::Handle<Engine::AnimationPlayer>(animation), std::move(callback)));
}

}  // namespace Game
