/*
 * Sets up a runner and supplies the helpers for input, match flags, configuration, clips, sounds
 * and the planet lookup. Awake prepares the layer and the sprite list; Start then records the
 * ground position, so the runner must already stand in its place. Update hands a new press on to
 * ProcessInputs while the match accepts input.
 */
#include "game/match/PlayerController.h"

#include "data/DataController.h"
#include "data/GameConfig.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/JumpModel.h"
#include "game/match/Layers.h"
#include "game/match/ModeChanger.h"
#include "ui/AudioController.h"

#include <algorithm>

namespace Game {

void PlayerController::Awake()
{
	Engine::Object &object = GetObject();
	if (!Character)
		Character = object;
	// Only the default layer is replaced, so a layer chosen beforehand stays.
	if (object.Layer() == Layers::Default)
		object.SetLayer(Layers::Runner);
	Layers::Configure(GetWorld().Contacts());
	std::vector<Engine::SpriteRenderer *> sprites;
	object.GetComponentsInChildren(sprites, true);
	visuals.assign(sprites.begin(), sprites.end());
}

void PlayerController::Start()
{
	gameController = ControllerPvE::Instance();
	if (!anim)
		anim = GetObject().GetComponentInChildren<Engine::AnimationPlayer>(true);
	startPos = currentPos = GetTransform().LocalPosition();
	endPos = startPos + Engine::Vec3{0, JumpModel::Top, 0};
	// A runner placed without a name label still knows from its tag whether it is a bot.
	if (!playerInfoDisplayed)
		if (const Engine::Object *character = Character.Get(); character && character->CompareTag(BaseController::tagEnemy))
			isEnemy = true;
	DataController &data = DataController::Instance();
	// Applies in a PvE match only. The max keeps the limit from going negative: a limit of 1 with
	// a clamped delta of -2 gives 0, not -1.
	if (gameController)
		maxProjectiles = std::max(0, maxProjectiles + DataController::ClampProjectilesDelta(data.projectilesDelta));
	// isEnemy must be settled by now, since the tag check above can still turn the runner into a
	// bot.
	if (isEnemy)
		ActivateAI();
	canProxyFalling = false;
	if (data.enableStartShield)
		ActivateShield(true);
}

void PlayerController::Update()
{
	// A jump that is already scheduled swallows further taps.
	if (isEnemy || isGoingToJump || !GetWorld().GetInput().PointerDown())
		return;
	const DataController &data = DataController::Instance();
	if (!data.isTimelineFinished || data.isGameFinished || data.isRestartWindowOpened)
		return;
	ProcessInputs();
}

bool PlayerController::PointerHeld() const
{
	return GetWorld().GetInput().PointerHeld();
}

bool PlayerController::TimelineFinished() const
{
	return DataController::Instance().isTimelineFinished;
}

bool PlayerController::GameFinished() const
{
	return DataController::Instance().isGameFinished;
}

// Tries the core controller, then the PvE one, then the endless one, moving on when one is absent
// or has no config. A default GameConfig comes last, so there is a value even without a match.
float PlayerController::JumpHeight() const
{
	BaseController *source = ModeChanger::core();
	if (!source || !source->config)
		source = ControllerPvE::Instance();
	if (!source || !source->config)
		source = EndlessController::Instance();
	if (source && source->config)
		return source->config->jumpHeight;
	return GameConfig{}.jumpHeight;
}

void PlayerController::PlayClip(const std::string &name, float playbackSpeed)
{
	if (!anim)
		anim = GetObject().GetComponentInChildren<Engine::AnimationPlayer>(true);
	Engine::AnimationPlayer *player = anim.Get();
	if (!player)
		return;
	// The default 0 skips this and leaves the clip's speed as it is.
	if (playbackSpeed > 0) {
		// Clips are shared between runners: this runner gets its own copy at the new speed.
		for (const Engine::AnimationClipRef &clip : player->clips)
			if (clip && clip->name == name && clip->speed != playbackSpeed) {
				auto faster = std::make_shared<Engine::AnimationClip>(*clip);
				faster->speed = playbackSpeed;
				// AddClip may change the list being looped over, so the loop has to end right
				// after it.
				player->AddClip(std::move(faster));
				break;
			}
	}
	player->Play(name);
}

void PlayerController::PlaySound(Sound sound)
{
	using Clip = AudioController::Clip AudioController::*;
	// A pointer to member picks the clip without an AudioController at hand; it stays null, and
	// nothing plays, for a value no case covers.
	Clip clip = nullptr;
	switch (sound) {
	case Sound::PlayerJump: clip = &AudioController::clipPlayerJump; break;
	case Sound::EnemyJump: clip = &AudioController::clipEnemyJump; break;
	case Sound::ShieldUp: clip = &AudioController::clipShieldUp; break;
	case Sound::ShieldDown: clip = &AudioController::clipShieldDown; break;
	case Sound::EnemyDeath: clip = &AudioController::clipEnemyDeath; break;
	case Sound::PlayerDeath: clip = &AudioController::clipPlayerDeath; break;
	case Sound::PlayerLose: clip = &AudioController::clipPlayerLose; break;
	case Sound::PlayerWin: clip = &AudioController::clipPlayerWin; break;
	}
	if (clip)
		AudioController::PlayEffect(clip);
}

void PlayerController::SetShown(const Engine::Handle<Engine::Object> &object, bool shown)
{
	if (Engine::Object *o = object.Get())
		o->SetActive(shown);
}

// The handle is empty until Start has run, hence the second PvE lookup. The result is null when no
// match controller exists.
BaseController *PlayerController::Planet() const
{
	if (ControllerPvE *pve = gameController.Get())
		return pve;
	if (ControllerPvE *pve = ControllerPvE::Instance())
		return pve;
	return EndlessController::Instance();
}

}  // namespace Game
