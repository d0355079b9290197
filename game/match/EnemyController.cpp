#include "game/match/EnemyController.h"

#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"

namespace Game {

void EnemyController::Start()
{
	if (!anim)
		anim = GetObject().GetComponentInChildren<Engine::AnimationPlayer>(true);
	switch (type) {
	case Type::Runner: StartRoutine(RunnerCycle()); break;
	case Type::Jumper:
		if (const EndlessController *endless = EndlessController::Instance())
			Ride(endless->backRotationPosition.Get());
		break;
	}
}

Engine::Routine EnemyController::RunnerCycle()
{
	for (;;) {
		const EndlessController *endless = EndlessController::Instance();
		Ride(endless ? endless->backRotationPosition.Get() : nullptr);
		if (Engine::AnimationPlayer *player = anim.Get())
			player->Play("enemy_bot_Idle");
		co_await Engine::WaitSeconds(WalkPhase);
		endless = EndlessController::Instance();
		Ride(endless ? endless->backRotationPositionFast.Get() : nullptr);
		if (Engine::AnimationPlayer *player = anim.Get())
			player->Play("enemy_bot_Attack");
		co_await Engine::WaitSeconds(ChargePhase);
	}
}

void EnemyController::Update()
{
	DestroyWhenDecided(ControllerPvE::Instance());
}

void EnemyController::OnDestroy()
{
	LeaveEffect(fxDeath);
}

}  // namespace Game
