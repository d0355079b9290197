#include "game/match/PlayerController.h"

#include "common/AnimationUtils.h"
#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/match/JumpModel.h"

#include <cmath>

namespace Game {

namespace {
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
	JumpModel::Curve rise = JumpModel::RiseStart();
	do {
		rise = JumpModel::StepRise(rise, time.deltaTime, speed, JumpHeight());
		transform.SetLocalPosition(Engine::Lerp(startPos, endPos, JumpModel::Share(rise.progress)));
		co_await Engine::EndOfFrame{};
	} while (rise.progress < 1);

	co_await Engine::WaitSeconds(JumpModel::TopPause);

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
	JumpModel::Curve fall = JumpModel::FallStart(fallTime);

	while (!JumpModel::Landed(transform.LocalPosition().y, startPos.y)) {
		if (fallProgress > ProxyFromProgress && fallProgress < ProxyToProgress && forbidFall && slow == fastFallingSpeed && canProxyFalling && fallingCount == 0) {
			StartRoutine(ProxyFalling(slowFallingSpeed, 1 - fallProgress));
			co_return;
		}
		// The progress is the runner's (a tap reads it); the rate is this fall's own.
		fall.progress = fallProgress;
		fall = JumpModel::StepFall(fall, time.deltaTime, speed, slow, JumpHeight());
		fallProgress = fall.progress;
		transform.SetLocalPosition(Engine::Lerp(currentPos, startPos, JumpModel::Share(fallProgress)));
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
