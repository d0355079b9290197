#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/match/BotType.h"
#include "game/match/FlagChanger.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Game {

class BaseController;
class ControllerPvE;
class ProjectileController;

// One runner on the planet, the player's or a bot: its jump, glide and fast drop, the projectile it
// drops at each jump, its shield, death and victory, and (for a bot) its decisions and sensing zones.
// Movement lives in PlayerControllerMovement.cpp (its curves are JumpModel's), combat and life in
// PlayerControllerCombat.cpp, bot behaviour in PlayerControllerBot.cpp.
class PlayerController : public Engine::Component {
public:
	// The character's display name (lobby, skin collection).
	std::string characterName;
	// The runner's own object, tagged "Player" or "Enemy"; its world rotation orients what it drops.
	Engine::Handle<Engine::Object> Character;
	// The runner's scoreboard picture.
	Engine::Sprite Avatar;
	// The projectile dropped at each jump.
	Engine::TemplateRef AbilityProjectile;
	// Death effect, grave, crown (templates); shield visual (its parent is shown or hidden);
	// the shield pick-up left at death and the shield-break effect (templates).
	Engine::TemplateRef FxDeath;
	Engine::TemplateRef Grave;
	Engine::TemplateRef crown;
	Engine::Handle<Engine::Object> shieldFX;
	Engine::TemplateRef shield;
	Engine::TemplateRef shieldDestroyFX;
	// How many of its projectiles may exist at once.
	int maxProjectiles = 1;
	// Fall factors of a glide and of a fast drop.
	float slowFallingSpeed = 0.1f;
	float fastFallingSpeed = 1.0f;
	// Wind effect shown while gliding.
	Engine::Handle<Engine::Object> windFx;
	// The player's jumps since the last landing.
	int jumpCount = 0;
	// The fast drop started after a glide, so that a tap can stop it.
	Engine::RoutineHandle fastFallingRoutine;
	// Local ground position, top of a jump, and where the current fall began.
	Engine::Vec3 startPos;
	Engine::Vec3 endPos;
	Engine::Vec3 currentPos;
	// Time factor of every rise and fall.
	float speed = 1.0f;
	// The runner's animation player.
	Engine::Handle<Engine::AnimationPlayer> anim;
	// Name and country tag shown for the runner.
	std::string playerName;
	std::string playerCountry;
	// Runner id in the match: 0 the player, 1 upward the bots in slot order.
	int playerId = 0;
	// The name label was made; the win sound was played; the player's runner won.
	bool playerInfoDisplayed = false;
	bool victorySound = false;
	bool isVictory = false;
	// A bot's four sensing zones.
	Engine::Handle<FlagChanger> forbidRandomBehaviourStateChanger;
	Engine::Handle<FlagChanger> forbidFallingStateChanger;
	Engine::Handle<FlagChanger> forceJumpStateChanger;
	Engine::Handle<FlagChanger> forceFallStateChanger;
	// The zones' flags.
	bool forbidRandomBehaviour = false;
	bool forbidFall = false;
	bool needJump = false;
	bool needFall = false;
	// Bots only: a jump is under way.
	bool isJumping = false;
	// The runner is a bot.
	bool isEnemy = false;
	// A second glide may be started in this jump; second glides started in this jump.
	bool canProxyFalling = false;
	int fallingCount = 0;
	// The player's runner is in a fast drop; its next jump is already scheduled.
	bool isQuickFalling = false;
	bool isGoingToJump = false;
	// Progress of the current fall: 0 at its start, 1 on the ground.
	float fallProgress = 0;
	// Bot temperament: chance per frame that a glide ends, chance per decision step of a jump.
	float likesToGlide = 0;
	float likesToJump = 0;
	// Shielded; blinking after losing the shield (immune to everything but bombs).
	bool isShield = false;
	bool isBlinking = false;
	// Every sprite of the runner, collected when it is created.
	std::vector<Engine::Handle<Engine::SpriteRenderer>> visuals;
	// This runner's dropped objects, oldest first.
	std::deque<Engine::Handle<Engine::Object>> existingProjectiles;
	// The PvE match controller, taken at start-up; empty in an endless match.
	Engine::Handle<ControllerPvE> gameController;
	BotType botType = BotType::Moderate;

	// Blinking after losing the shield: its length and the time of one step.
	static constexpr float invincibleTime = 1.0f;
	static constexpr float blinkTime = 0.1f;
	// Seconds before the winner's crown appears; before a late-match bot turns dumb.
	static constexpr float CrownDelay = 0.5f;
	static constexpr float DumbDelay = 4.0f;

	// Movement (PlayerControllerMovement.cpp).

	// Rise to the top, pause, glide while held (bots: while their glide test fails), then drop fast.
	Engine::Routine Jump();
	// A fall from the present height to the ground with fall factor slow; fallTime 1 starts at rest.
	Engine::Routine Falling(float slow, float fallTime);
	// The second glide of a jump, lasting while the screen is held, then a fast drop.
	Engine::Routine ProxyFalling(float slow, float fallTime);
	// A jump after delay seconds (0: a random 0.01 to 0.04 s), unless one is under way.
	Engine::Routine DelayedJump(float delay);
	// The player's tap: a jump, a second glide, or the next jump buffered near the landing.
	void ProcessInputs();
	// Cross-fades the animation to "Common_Idle".
	void PlayIdle();
	// The jumpHeight of the runner's curves (how fast a rise slows and a fall speeds up), read from the
	// match's configuration.
	float JumpHeight() const;

	// Combat and life (PlayerControllerCombat.cpp).

	// Gives the runner its name and country and shows its name label under parent.
	void SetPlayerInfo(Engine::Transform &parent);
	// Raises the shield (silently at start-up).
	void ActivateShield(bool firstLaunch);
	// Drops the shield, optionally with sound and the blinking grace.
	void DisableShield(bool startBlinking, bool playAudio);
	// One second of blinking during which only bombs can hurt the runner.
	Engine::Routine StartBlinking();
	// Keeps a dropped object in the queue; the oldest beyond maxProjectiles is destroyed.
	void AddProjectile(Engine::Object &projectile);
	// The winner: untouchable, crowned after 0.5 s; the player's runner banks the win.
	void Victory();
	// Puts the crown on the runner.
	void InvokedCrown();
	// Drops the shield and wins.
	void ActivateCrown();

	// Bot behaviour (PlayerControllerBot.cpp).

	// A bot's start: temperament, zone listeners and the decision routine.
	void ActivateAI();
	// Unsubscribes from the zones and stops the decision routine.
	void DisableAI();
	// Turns a bot dumb 4 seconds from now.
	void InvokeSetDumb();
	// Turns a bot into the weakest type at once (nothing for the player's runner).
	void SetDumb();
	// The decision routine: a random jump now and then.
	Engine::Routine BotAI();
	// Whether a bot's glide ends now (tested once per frame while it glides).
	bool GlideEndTest();
	// Zone flag handlers.
	void ChangeRandomBehaviourLambda(bool state);
	void ChangeForceJumpStateLambda(bool state);
	void ChangeForbidFallStateLambda(bool state);
	void ChangeForceFallStateLambda(bool state);
	// Whether the runner died.
	bool IsDead() const { return dead; }

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
	void OnTriggerEnter(Engine::CircleCollider &other) override;
	void OnTriggerStay(Engine::CircleCollider &other) override;

private:
	// Keeps the count of running falls while a fall routine's frame lives.
	class FallGuard {
	public:
		explicit FallGuard(int &count) : count(count) { ++count; }
		~FallGuard() { --count; }
		FallGuard(const FallGuard &) = delete;
		FallGuard &operator=(const FallGuard &) = delete;

	private:
		int &count;
	};

	// Whether the primary touch or button is held.
	bool PointerHeld() const;
	// The match flags: whether the intro has ended, whether the match is decided.
	bool TimelineFinished() const;
	bool GameFinished() const;
	// The runner's one-shot sounds.
	enum class Sound { PlayerJump, EnemyJump, ShieldUp, ShieldDown, EnemyDeath, PlayerDeath, PlayerLose, PlayerWin };

	// Plays the clip on the runner's animation player (looked up when missing); a positive
	// playbackSpeed sets the clip's playback speed on this runner.
	void PlayClip(const std::string &name, float playbackSpeed = 0);
	// Plays one of the runner's sounds one-shot on the scene's audio hub, if there is one.
	void PlaySound(Sound sound);
	// Shows or hides an object held by handle.
	static void SetShown(const Engine::Handle<Engine::Object> &object, bool shown);
	// The controller whose planet holds graves and pick-ups: the PvE one, else the endless one.
	BaseController *Planet() const;
	// Makes the runner's projectile for the jump now starting.
	void DropProjectile();
	// The lethal contact: effect, grave, pick-up, sound and the report to the match.
	void Die(ProjectileController &killer);
	// Takes a shield pick-up when the runner has none.
	bool TakeShield(ProjectileController &pickUp);
	// Switches the forbid-falling and forbid-random zones off and clears their flags.
	void SwitchOffDumbZones();
	// Sets the temperament of the present bot type.
	void ApplyTemperament();

	// The running decision routine, the blinking routine, the landing's wait for the idle clip.
	Engine::RoutineHandle botRoutine;
	Engine::RoutineHandle blinkRoutine;
	Engine::RoutineHandle idleWait;
	// Listener tokens on the four zones, in the order forbid-random, force-jump, forbid-falling, force-fall.
	FlagChanger::SwitchFlag::Token zoneTokens[4] = {0, 0, 0, 0};
	// Falls running now; a buffered jump waits for the last to land.
	int activeFalls = 0;
	// Counts jumps, so that a jump routine can tell that a newer jump has started.
	std::uint64_t jumpSerial = 0;
	// The runner died: later contacts of the same frame are ignored.
	bool dead = false;
};

}  // namespace Game
