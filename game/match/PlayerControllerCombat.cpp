#include "game/match/PlayerController.h"

#include "data/DataController.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "game/GameContent.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/EnemyController.h"
#include "game/match/ProjectileController.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/PlayerInfo.h"

#include <cmath>

namespace Game {

namespace {
const std::string TagEnemy = "Enemy";
const std::string TagShield = "shield";
const std::string TagBomb = "bomb";
// More deaths than this in a match and projectiles no longer hurt (bombs excepted).
constexpr std::size_t HarmlessAfterDeaths = 3;
// Offset above a slot at which a dying runner leaves its shield pick-up.
constexpr float PickUpHeight = 3.6f;
// Seconds the death effect lives.
constexpr float DeathFxLifetime = 3.0f;
// Camera shakes: a broken shield and a death of the player's runner.
constexpr float ShakeTime = 0.2f;
constexpr float ShieldShake = 0.1f;
constexpr float DeathShake = 0.17f;
// Blinking alphas and the time of one fade.
constexpr float BlinkLow = 0.3f;
constexpr float BlinkHigh = 1.0f;
constexpr float BlinkFade = 0.02f;

// The change of the player's progression for a place at death.
float PlaceProgression(int place)
{
	switch (place) {
	case 2: return 0.5f;
	case 3: return 0.25f;
	case 4: return -0.25f;
	case 5: return -0.5f;
	default: return 0;
	}
}

// What a killer is, as the match's record of deaths names it.
RunnerDeath::Cause CauseOf(const ProjectileController &killer, const Engine::Object &victim)
{
	if (killer.GetObject().GetComponent<EnemyController>())
		return RunnerDeath::Cause::Trap;
	// The owner counts by identity, alive or not.
	if (killer.owner == Engine::Handle<Engine::Object>())
		return RunnerDeath::Cause::Hazard;
	return killer.owner.Get() == &victim ? RunnerDeath::Cause::OwnProjectile : RunnerDeath::Cause::Projectile;
}
}  // namespace

void PlayerController::SetPlayerInfo(Engine::Transform &parent)
{
	if (playerInfoDisplayed)
		return;
	const Engine::Object *character = Character.Get();
	isEnemy = character ? character->CompareTag(TagEnemy) : GetObject().CompareTag(TagEnemy);
	playerInfoDisplayed = true;
	if (isEnemy) {
		const PlayerData identity = PlayerInfo::CreateRandomPlayerData();
		playerName = identity.playerName;
		playerCountry = identity.countryCountry;
	} else {
		const DataController &data = DataController::Instance();
		playerName = data.playerName;
		playerCountry = data.playerPreferedFlag;
	}
	if (PlayerInfo *label = PlayerInfo::CreatePlayerInfo(parent, playerName, playerCountry, false)) {
		label->Follow(GetTransform(), {0, GameContent::NameLabelHeight, 0});
		if (!isEnemy)
			label->MarkAsPlayer();
	}
}

void PlayerController::DropProjectile()
{
	if (!AbilityProjectile)
		return;
	Engine::World &world = GetWorld();
	Engine::Object &copy = world.Instantiate(*AbilityProjectile);
	Engine::Vec3 position = GetTransform().Position();
	ProjectileController *projectile = copy.GetComponent<ProjectileController>();
	float height = 0;
	if (Engine::Transform *slot = GetTransform().Parent(); slot && projectile && ProjectileController::DropHeight(projectile->type, height))
		position = slot->TransformPoint({0, height, 0});
	const Engine::Object *character = Character.Get();
	copy.GetTransform().SetPosition(position);
	copy.GetTransform().SetRotation(character ? character->GetTransform().Rotation() : GetTransform().Rotation());
	if (projectile) {
		projectile->owner = GetObject();
		projectile->ownerName = playerName;
	}
	AddProjectile(copy);
}

void PlayerController::AddProjectile(Engine::Object &projectile)
{
	existingProjectiles.emplace_back(projectile);
	while (!existingProjectiles.empty() && static_cast<int>(existingProjectiles.size()) > maxProjectiles) {
		Engine::Handle<Engine::Object> oldest = existingProjectiles.front();
		existingProjectiles.pop_front();
		if (Engine::Object *o = oldest.Get())
			GetWorld().Destroy(*o);
	}
}

void PlayerController::OnTriggerEnter(Engine::CircleCollider &other)
{
	Engine::Object &otherObject = other.GetObject();
	if (dead || GetObject().IsDestroyed() || otherObject.IsDestroyed())
		return;
	ProjectileController *projectile = otherObject.GetComponent<ProjectileController>();
	if (!projectile)
		return;
	if (!DataController::Instance().enableOwnDamage && projectile->owner.Get() == &GetObject())
		return;
	if (otherObject.CompareTag(TagShield)) {
		TakeShield(*projectile);
		return;
	}
	if (!otherObject.CompareTag(TagBomb)) {
		const ControllerPvE *match = gameController.Get();
		if ((match && match->winnerIds.size() > HarmlessAfterDeaths) || isBlinking)
			return;
	}
	if (isShield) {
		if (!isEnemy)
			CameraShake::Shake(ShakeTime, ShieldShake);
		DisableShield(true, true);
		if (!projectile->undestructable)
			GetWorld().Destroy(otherObject);
		return;
	}
	Die(*projectile);
}

void PlayerController::OnTriggerStay(Engine::CircleCollider &other)
{
	Engine::Object &otherObject = other.GetObject();
	if (dead || isShield || otherObject.IsDestroyed() || !otherObject.CompareTag(TagShield))
		return;
	if (ProjectileController *pickUp = otherObject.GetComponent<ProjectileController>())
		TakeShield(*pickUp);
}

bool PlayerController::TakeShield(ProjectileController &pickUp)
{
	if (isShield)
		return false;
	ActivateShield(false);
	GetWorld().Destroy(pickUp.GetObject());
	return true;
}

void PlayerController::Die(ProjectileController &killer)
{
	Engine::World &world = GetWorld();
	dead = true;
	if (BaseController *planet = Planet())
		planet->deaths.push_back({playerId, CauseOf(killer, GetObject()), planet->acceleration, planet->TurningSeconds()});
	world.Destroy(GetObject());
	if (!killer.undestructable)
		world.Destroy(killer.GetObject());

	const Engine::Vec3 position = GetTransform().Position();
	if (FxDeath) {
		Engine::Object &fx = world.Instantiate(*FxDeath, position, Engine::Quat::Identity());
		world.Destroy(fx, DeathFxLifetime);
	}

	// The grave (and, in a match against bots, the pick-up the dead runner leaves for the others)
	// turn away with the planet; an endless match has its own planet and nobody left to pick up.
	ControllerPvE *match = gameController.Get();
	const BaseController *planet = Planet();
	Engine::Transform *planetCentre = planet ? planet->planetPosition.Get() : nullptr;
	Engine::Object *planetObject = planetCentre ? &planetCentre->GetObject() : nullptr;
	const Engine::Transform *slot = GetTransform().Parent();
	const Engine::Object *character = Character.Get();
	const Engine::Quat rotation = character ? character->GetTransform().Rotation() : GetTransform().Rotation();
	if (Grave && planetObject)
		world.Instantiate(*Grave, slot ? slot->Position() : position, rotation, planetObject);
	if (shield && planetObject && match)
		world.Instantiate(*shield, slot ? slot->TransformPoint({0, PickUpHeight, 0}) : position, rotation, planetObject);

	if (isEnemy) {
		PlaySound(Sound::EnemyDeath);
	} else {
		PlaySound(Sound::PlayerDeath);
		CameraShake::Shake(ShakeTime, DeathShake);
		PlaySound(Sound::PlayerLose);
	}

	if (!match)
		return;
	match->KillChecker(playerId, killer.ownerName);
	if (!isEnemy) {
		DataController &data = DataController::Instance();
		data.SetProgression(data.Progression() + PlaceProgression(data.realPlayerPlace));
		match->ShowDebriefing();
		return;
	}
	// The owner counts by identity, alive or not: the player's runner may be out before its last
	// projectile lands.
	if (!(killer.owner == Engine::Handle<Engine::Object>()) && killer.owner == match->player)
		match->AddKill();
}

void PlayerController::ActivateShield(bool firstLaunch)
{
	isShield = true;
	if (!firstLaunch)
		PlaySound(Sound::ShieldUp);
	if (Engine::Object *visual = shieldFX.Get())
		if (Engine::Object *holder = visual->Parent())
			holder->SetActive(true);
}

void PlayerController::DisableShield(bool startBlinking, bool playAudio)
{
	if (playAudio)
		PlaySound(Sound::ShieldDown);
	if (Engine::Object *visual = shieldFX.Get())
		if (Engine::Object *holder = visual->Parent())
			holder->SetActive(false);
	// The break effect belongs to a shield that was up: a winner without one shows none.
	if (shieldDestroyFX && isShield)
		GetWorld().Instantiate(*shieldDestroyFX, GetTransform().Position(), Engine::Quat::Identity());
	isShield = false;
	if (startBlinking) {
		StopRoutine(blinkRoutine);
		blinkRoutine = StartRoutine(StartBlinking());
	}
}

Engine::Routine PlayerController::StartBlinking()
{
	isBlinking = true;
	// Whole steps of blinkTime within invincibleTime (ten for one second of 0.1 s steps), counted
	// so that float sums of 0.1 do not add an eleventh.
	const int steps = static_cast<int>(std::ceil(invincibleTime / blinkTime - 1e-3f));
	for (int k = 0; k < steps; ++k) {
		const float alpha = k % 2 == 0 ? BlinkLow : BlinkHigh;
		for (const Engine::Handle<Engine::SpriteRenderer> &sprite : visuals)
			if (sprite)
				Engine::Tween::Fade(GetWorld(), *sprite, alpha, BlinkFade);
		co_await Engine::WaitSeconds(blinkTime);
	}
	for (const Engine::Handle<Engine::SpriteRenderer> &sprite : visuals)
		if (Engine::SpriteRenderer *renderer = sprite.Get()) {
			GetWorld().Tweens().Kill(*renderer);
			renderer->color.a = 1;
		}
	isBlinking = false;
}

void PlayerController::Victory()
{
	if (auto *collider = GetObject().GetComponent<Engine::CircleCollider>())
		collider->SetEnabled(false);
	if (!isEnemy && !victorySound)
		PlaySound(Sound::PlayerWin);
	victorySound = true;
	Invoke([this] { InvokedCrown(); }, CrownDelay);
	if (isEnemy)
		return;
	DataController &data = DataController::Instance();
	data.SetProgression(data.Progression() + 1);
	isVictory = true;
	if (ControllerPvE *match = gameController.Get())
		match->ShowDebriefing();
}

void PlayerController::InvokedCrown()
{
	if (!crown)
		return;
	Engine::Transform &transform = GetTransform();
	GetWorld().Instantiate(*crown, transform.Position(), transform.Rotation(), &GetObject());
}

void PlayerController::ActivateCrown()
{
	DisableShield(false, false);
	Victory();
}

}  // namespace Game
