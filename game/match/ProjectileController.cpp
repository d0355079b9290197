/*
 * Brings a projectile, pick-up, grave or obstacle to life and moves it with the match. Start grows
 * it from nothing, enables its collider after a delay and, by type, hands Ride the planet or
 * rocket transform; eggs and ghosts instead run Cycle, which keeps swapping between two carriers.
 * Controller supplies those transforms from the bot match or the endless one.
 */
#include "game/match/ProjectileController.h"

#include "common/AnimationUtils.h"
#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"

namespace Game {

namespace {
// The player's own projectiles, harmless to the player, are drawn in this colour.
constexpr Engine::Color OwnTint{0, 1, 0, 1};
}  // namespace

// Writes height only when it returns true. The value is local to the runner's slot, so a Rocket
// appears at {0, 2.6, 0} there; on false DropProjectile keeps the runner's own position.
bool ProjectileController::DropHeight(Type type, float &height)
{
	switch (type) {
	case Type::Egg:
	case Type::Shit: height = 0; return true;
	case Type::Pumpkin: height = 0.5f; return true;
	case Type::Rocket: height = 2.6f; return true;
	case Type::Ghost: height = 2.0f; return true;
	default: return false;
	}
}

BaseController *ProjectileController::Controller() const
{
	if (type == Type::Endless)
		return EndlessController::Instance();
	if (ControllerPvE *match = gameController.Get())
		return match;
	// Graves and the like outside a match against bots lie on the endless planet.
	return EndlessController::Instance();
}

void ProjectileController::Start()
{
	Engine::World &world = GetWorld();
	// Set before Controller and TintOwnProjectile are called, as both read it.
	gameController = ControllerPvE::Instance();
	Engine::Transform &own = GetTransform();
	own.SetLocalScale({0, 0, 0});
	if (!anim)
		anim = GetObject().GetComponentInChildren<Engine::AnimationPlayer>(true);
	if (!collider)
		collider = GetObject().GetComponent<Engine::CircleCollider>();

	// The delayed call holds a handle, since the collider may be gone before ColliderDelay is
	// over.
	const Engine::Handle<Engine::CircleCollider> delayed = collider;
	Invoke(
		[delayed] {
			if (Engine::CircleCollider *c = delayed.Get())
				c->SetEnabled(true);
		},
		ColliderDelay);
	Engine::Tween::Scale(world, own, GrownScale, GrowTime);

	const BaseController *match = Controller();
	Engine::Transform *planet = match ? match->planetPosition.Get() : nullptr;
	Engine::Transform *rocket = match ? match->rocketPosition.Get() : nullptr;
	Engine::AnimationPlayer *player = anim.Get();
	switch (type) {
	// The egg's clip goes to Cycle, which replays it at each first phase; the ghost's is played
	// once here.
	case Type::Egg: StartRoutine(Cycle(EggCycle, "Egg_roll")); break;
	case Type::Ghost:
		if (player)
			player->Play("Soplya_anim");
		StartRoutine(Cycle(GhostCycle, nullptr));
		break;
	case Type::Shit:
		if (player)
			player->Play("Shit_anim");
		Ride(planet);
		break;
	case Type::Pumpkin:
		if (player)
			player->Play("Pumpkinbullet_anim");
		Ride(planet);
		break;
	case Type::Rocket:
		if (player)
			player->Play("Rocket_anim");
		Ride(rocket);
		break;
	case Type::Snowball:
		if (player)
			player->Play("Snowball_anim");
		Ride(rocket);
		break;
	case Type::Grave:
	case Type::Endless: Ride(planet); break;
	case Type::Shield:
		Ride(planet);
		if (player) {
			player->Play("Shield_Start");
			const Engine::Handle<Engine::AnimationPlayer> shieldAnim = anim;
			AnimationUtils::WaitUntilComplete(*player, *this, [shieldAnim] {
				if (Engine::AnimationPlayer *a = shieldAnim.Get())
					a->CrossFade("Shield_Idle");
			});
		}
		break;
	case Type::Obstacle:
		// An obstacle stays under its point; its group is shown at full size.
		if (Engine::Object *point = GetObject().Parent())
			if (Engine::Object *group = point->Parent())
				group->GetTransform().SetLocalScale(Engine::Vec3::One());
		break;
	}
	// Needs owner, which DropProjectile fills in only after Instantiate returns.
	TintOwnProjectile();
}

const PaceCycle *ProjectileController::CycleOf(Type type)
{
	switch (type) {
	case Type::Egg: return &EggCycle;
	case Type::Ghost: return &GhostCycle;
	default: return nullptr;
	}
}

// The cycle is taken by value so the coroutine keeps its own copy across waits. The clip is only a
// pointer, so its text must outlive the routine, as a literal does.
Engine::Routine ProjectileController::Cycle(PaceCycle cycle, const char *clip)
{
	for (;;) {
		for (int phase = 0; phase < 2; ++phase) {
			// Looked up afresh each phase, so no controller pointer is held across a wait.
			const BaseController *match = Controller();
			Ride(match ? match->TransformOf(cycle.turning[phase]) : nullptr);
			if (clip && phase == 0)
				if (Engine::AnimationPlayer *player = anim.Get())
					player->Play(clip);
			co_await Engine::WaitSeconds(cycle.length[phase]);
		}
	}
}

void ProjectileController::TintOwnProjectile()
{
	if (type == Type::Endless || type == Type::Grave)
		return;
	const ControllerPvE *match = gameController.Get();
	if (!match || DataController::Instance().enableOwnDamage)
		return;
	// The null test comes first, or a missing owner would match a missing player.
	const Engine::Object *mine = owner.Get();
	if (!mine || mine != match->player.Get())
		return;
	if (auto *sprite = GetObject().GetComponentInChildren<Engine::SpriteRenderer>())
		sprite->color = OwnTint;
}

void ProjectileController::Update()
{
	// Graves are left out, so they stay when the match is decided.
	if (type != Type::Grave)
		DestroyWhenDecided(gameController.Get());
}

void ProjectileController::OnDestroy()
{
	LeaveEffect(FxDeath);
}

}  // namespace Game
