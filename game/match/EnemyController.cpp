#include "game/match/EnemyController.h"

#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/Layers.h"

namespace Game {

void EnemyController::Awake()
{
	thisTransform = GetTransform();
	Engine::Object &object = GetObject();
	if (object.Layer() == Layers::Default)
		object.SetLayer(Layers::Hazard);
	Layers::Configure(GetWorld().Contacts());
}

void EnemyController::Ride(Engine::Transform *parent)
{
	if (Engine::Transform *own = thisTransform.Get(); own && parent)
		own->SetParent(parent, true);
}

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
	// The same clean-up as projectiles once a match against bots is decided.
	const ControllerPvE *match = ControllerPvE::Instance();
	if (!match || !DataController::Instance().isGameFinished)
		return;
	if (static_cast<std::size_t>(match->startEnemyCount) == match->winnerIds.size() + 1)
		GetWorld().Destroy(GetObject());
}

void EnemyController::OnDestroy()
{
	if (!fxDeath)
		return;
	Engine::World &world = GetWorld();
	Engine::Object &fx = world.Instantiate(*fxDeath, GetTransform().Position(), Engine::Quat::Identity());
	world.Destroy(fx, FxLifetime);
}

}  // namespace Game
