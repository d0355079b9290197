/*
 * Moves an endless-mode trap by parenting it to the endless controller's turning transforms: once
 * for a jumper, at each phase change for a runner, whose clip switches along with it.
 */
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
			Ride(endless->TransformOf(JumperTurning));
		break;
	}
}

Engine::Routine EnemyController::RunnerCycle()
{
	static constexpr const char *clips[2] = {"enemy_bot_Idle", "enemy_bot_Attack"};
	for (;;) {
		for (int phase = 0; phase < 2; ++phase) {
			const EndlessController *endless = EndlessController::Instance();
			// Looked up anew each phase; without a controller the trap keeps its present parent
			// while clips and timing go on.
			Ride(endless ? endless->TransformOf(RunnerPace.turning[phase]) : nullptr);
			if (Engine::AnimationPlayer *player = anim.Get())
				player->Play(clips[phase]);
			co_await Engine::WaitSeconds(RunnerPace.length[phase]);
		}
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
