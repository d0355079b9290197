#include "game/match/PlayerController.h"

#include "common/AnimationUtils.h"
#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// The rise starts at rate 6 per second (600 / 100) and slows until its rate factor reaches 70.
constexpr float RiseStartRate = 600;
constexpr float RiseSlowestRate = 70;
constexpr float RiseSlowdown = -500;
// Falls speed up by this much per second and per unit of jumpHeight.
constexpr float FallSpeedup = 1000;
// Below this share of the fall the glide factor also slows the speed-up.
constexpr float FallSoftStart = 0.1f;
// A bot's fast drop turns into a second glide between these shares of the fall.
constexpr float ProxyFromProgress = 0.3f;
constexpr float ProxyToProgress = 0.8f;
// From this share of a fast drop on, a tap buffers the next jump.
constexpr float BufferFromProgress = 0.8f;
// A forced jump's random delay.
constexpr float ForcedJumpMin = 0.01f;
constexpr float ForcedJumpMax = 0.04f;
}  // namespace

void PlayerController::ProcessInputs()
{
	if (jumpCount <= 0) {
		StartRoutine(Jump());
		return;
	}
	if (jumpCount == 1 && canProxyFalling && fallingCount <= 0 && fallProgress < ProxyToProgress) {
		StopRoutine(fastFallingRoutine);
		fastFallingRoutine = {};
		StartRoutine(ProxyFalling(slowFallingSpeed, 1 - fallProgress));
		return;
	}
	if (fallProgress >= BufferFromProgress && isQuickFalling) {
		StartRoutine(DelayedJump(std::abs(1 - fallProgress)));
		isGoingToJump = true;
	}
}

Engine::Routine PlayerController::Jump()
{
	if (isJumping || GameFinished())
		co_return;
	const std::uint64_t serial = ++jumpSerial;
	if (isEnemy) {
		isJumping = true;
	} else {
		isGoingToJump = false;
		++jumpCount;
	}
	// The previous landing's wait for the idle clip must not cut into this jump.
	StopRoutine(idleWait);
	PlayClip("Common_Jump");
	PlaySound(isEnemy ? Sound::EnemyJump : Sound::PlayerJump);
	if (DataController::Instance().canCreateProjectile)
		DropProjectile();

	Engine::Transform &transform = GetTransform();
	const Engine::Time &time = GetWorld().GetTime();
	float progress = 0;
	float deceleration = RiseStartRate;
	do {
		const float dt = time.deltaTime;
		progress += dt * speed * deceleration / 100;
		transform.SetLocalPosition(Engine::Lerp(startPos, endPos, std::clamp(progress, 0.0f, 1.0f)));
		if (deceleration > RiseSlowestRate)
			deceleration += speed * dt * RiseSlowdown * JumpHeight();
		co_await Engine::EndOfFrame{};
	} while (progress < 1);

	co_await Engine::WaitSeconds(TopPause);

	canProxyFalling = true;
	fallProgress = 0;
	const Engine::RoutineHandle glide = StartRoutine(Falling(slowFallingSpeed, 1));
	if (isEnemy)
		co_await Engine::WaitUntil([this] { return GlideEndTest(); });
	else
		co_await Engine::WaitUntil([this] { return !PointerHeld(); });
	StopRoutine(glide);
	// A newer jump may have begun while this one waited (a bot's glide can land by itself and a
	// forced jump follow): its motion is that jump's business now.
	if (serial != jumpSerial)
		co_return;
	if (!isEnemy) {
		isQuickFalling = true;
		if (currentPos.y != 0)
			fastFallingRoutine = StartRoutine(Falling(fastFallingSpeed, 1));
	} else {
		fastFallingRoutine = StartRoutine(Falling(fastFallingSpeed, 1));
	}
}

Engine::Routine PlayerController::Falling(float slow, float fallTime)
{
	const FallGuard guard(activeFalls);
	Engine::Transform &transform = GetTransform();
	const Engine::Time &time = GetWorld().GetTime();

	if (slow == slowFallingSpeed && (isEnemy || PointerHeld()))
		SetShown(windFx, true);
	currentPos = transform.LocalPosition();
	PlayClip("Common_FastFall", slow * 2);
	fallProgress = 0;
	float deceleration = (1 - fallTime) * RiseStartRate;

	while (transform.LocalPosition().y > startPos.y + LandingMargin) {
		if (fallProgress > ProxyFromProgress && fallProgress < ProxyToProgress && forbidFall && slow == fastFallingSpeed
			&& canProxyFalling && fallingCount == 0) {
			StartRoutine(ProxyFalling(slowFallingSpeed, 1 - fallProgress));
			co_return;
		}
		const float dt = time.deltaTime;
		fallProgress += dt * speed * deceleration * slow / 100;
		transform.SetLocalPosition(Engine::Lerp(currentPos, startPos, std::clamp(fallProgress, 0.0f, 1.0f)));
		if (fallProgress < FallSoftStart)
			deceleration += speed * dt * FallSpeedup * JumpHeight() * slow;
		else if (fallProgress <= 1)
			deceleration += speed * dt * FallSpeedup * JumpHeight();
		co_await Engine::EndOfFrame{};
	}

	transform.SetLocalPosition(startPos);
	PlayClip("Common_Compression");
	if (Engine::AnimationPlayer *player = anim.Get())
		idleWait = AnimationUtils::WaitUntilComplete(*player, *this, [this] { PlayIdle(); });
	SetShown(windFx, false);
	if (isEnemy) {
		isJumping = false;
		// The second glide is once per jump for bots as for the player.
		canProxyFalling = false;
		fallingCount = 0;
		if (needJump)
			StartRoutine(DelayedJump(0));
	} else {
		isQuickFalling = false;
		jumpCount = 0;
		canProxyFalling = false;
		fallingCount = 0;
		isJumping = false;
	}
}

Engine::Routine PlayerController::ProxyFalling(float slow, float fallTime)
{
	++fallingCount;
	const Engine::RoutineHandle fall = StartRoutine(Falling(slow, fallTime));
	co_await Engine::WaitUntil([this] { return !PointerHeld(); });
	StopRoutine(fall);
	isQuickFalling = true;
	SetShown(windFx, false);
	if (currentPos.y != 0)
		StartRoutine(Falling(fastFallingSpeed, fallTime));
}

Engine::Routine PlayerController::DelayedJump(float delay)
{
	if (isJumping)
		co_return;
	if (delay == 0)
		delay = GetWorld().GetRandom().Range(ForcedJumpMin, ForcedJumpMax);
	co_await Engine::WaitSeconds(delay);
	// A buffered jump can fall due a frame before its drop lands: the drop lands first, so that the
	// landing does not clear the new jump's counters or fight over the height.
	if (activeFalls > 0)
		co_await Engine::WaitUntil([this] { return activeFalls == 0; });
	StartRoutine(Jump());
}

void PlayerController::PlayIdle()
{
	if (Engine::AnimationPlayer *player = anim.Get())
		player->CrossFade("Common_Idle");
}

}  // namespace Game
