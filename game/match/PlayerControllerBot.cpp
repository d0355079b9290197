/*
 * Drives the computer-run runners. ActivateAI sets the temperament by botType, subscribes the zone
 * handlers and starts BotAI, which rolls for random jumps. The handlers set flags, and the
 * force-jump one also starts a jump; GlideEndTest weighs those flags to end a glide. SetDumb
 * changes temperament midway by restarting the loop, and DisableAI drops the subscriptions and
 * stops it.
 */
#include "game/match/PlayerController.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"

namespace Game {

namespace {
// Once this many runners have died the bots make no more random jumps.
constexpr std::size_t QuietAfterDeaths = 3;
// A decision step comes this many seconds after the last.
constexpr float DecisionMin = 1.0f;
constexpr float DecisionMax = 2.0f;

// Zone slots of the listener tokens.
enum Zone { ForbidRandom = 0, ForceJump = 1, ForbidFalling = 2, ForceFall = 3 };

struct Temperament {
	float likesToGlide;
	float likesToJump;
};

Temperament TemperamentOf(BotType type)
{
	switch (type) {
	case BotType::Dumb: return {0.7f, 0.3f};
	case BotType::Moderate: return {0.3f, 0.3f};
	case BotType::Glider: return {0.8f, 0.4f};
	case BotType::Jumper: return {0.4f, 0.8f};
	}
	return {0.3f, 0.3f};
}
}  // namespace

void PlayerController::ApplyTemperament()
{
	const Temperament t = TemperamentOf(botType);
	likesToGlide = t.likesToGlide;
	likesToJump = t.likesToJump;
	if (botType == BotType::Dumb)
		SwitchOffDumbZones();
}

void PlayerController::SwitchOffDumbZones()
{
	for (const Engine::Handle<FlagChanger> *zone : {&forbidFallingStateChanger, &forbidRandomBehaviourStateChanger})
		if (FlagChanger *z = zone->Get())
			z->GetObject().SetActive(false);
	// Cleared by hand, so a flag raised before the zones went off does not linger.
	forbidFall = false;
	forbidRandomBehaviour = false;
}

void PlayerController::ActivateAI()
{
	if (!isEnemy)
		return;
	ApplyTemperament();
	const Engine::Handle<PlayerController> self(this);
	auto subscribe = [&](Engine::Handle<FlagChanger> &zone, Zone slot, void (PlayerController::*handler)(bool)) {
		if (FlagChanger *z = zone.Get()) {
			// The old token goes first, so a second ActivateAI leaves one subscription per zone,
			// not two.
			z->onFlagSwitched.Remove(zoneTokens[slot]);
			// Captures a handle, not this, so a switch after the runner is gone does nothing.
			zoneTokens[slot] = z->onFlagSwitched.Add([self, handler](bool state) {
				if (PlayerController *bot = self.Get())
					(bot->*handler)(state);
			});
		}
	};
	subscribe(forbidRandomBehaviourStateChanger, ForbidRandom, &PlayerController::ChangeRandomBehaviourLambda);
	subscribe(forceJumpStateChanger, ForceJump, &PlayerController::ChangeForceJumpStateLambda);
	subscribe(forbidFallingStateChanger, ForbidFalling, &PlayerController::ChangeForbidFallStateLambda);
	subscribe(forceFallStateChanger, ForceFall, &PlayerController::ChangeForceFallStateLambda);
	StopRoutine(botRoutine);
	botRoutine = StartRoutine(BotAI());
}

void PlayerController::DisableAI()
{
	// Must keep the order of Zone, since the index also picks the token.
	const Engine::Handle<FlagChanger> *zones[4] = {&forbidRandomBehaviourStateChanger, &forceJumpStateChanger, &forbidFallingStateChanger, &forceFallStateChanger};
	for (int slot = 0; slot < 4; ++slot) {
		if (FlagChanger *z = zones[slot]->Get())
			z->onFlagSwitched.Remove(zoneTokens[slot]);
		zoneTokens[slot] = 0;
	}
	StopRoutine(botRoutine);
	botRoutine = {};
}

void PlayerController::InvokeSetDumb()
{
	Invoke([this] { SetDumb(); }, DumbDelay);
}

void PlayerController::SetDumb()
{
	if (!isEnemy)
		return;
	botType = BotType::Dumb;
	StopRoutine(botRoutine);
	ApplyTemperament();
	botRoutine = StartRoutine(BotAI());
}

Engine::Routine PlayerController::BotAI()
{
	Engine::Random &random = GetWorld().GetRandom();
	for (;;) {
		// Tested before the wait, so a third entry arriving during the wait still lets that step's
		// jump through.
		const ControllerPvE *match = gameController.Get();
		if (GameFinished() || (match && match->winnerIds.size() == QuietAfterDeaths))
			co_return;
		co_await Engine::WaitSeconds(random.Range(DecisionMin, DecisionMax));
		if (!forbidRandomBehaviour && !isJumping && TimelineFinished()) {
			if (random.Value() <= likesToJump)
				StartRoutine(Jump());
		}
	}
}

// Jump polls this while a bot glides; true ends the glide. forbidFall outranks needJump and
// needFall. Each poll draws anew, so a higher likesToGlide ends glides sooner: a draw of 0.5 ends
// one at 0.7 but not at 0.3.
bool PlayerController::GlideEndTest()
{
	if ((needJump || needFall) && !forbidFall)
		return true;
	if (forbidRandomBehaviour || forbidFall)
		return false;
	return GetWorld().GetRandom().Value() <= likesToGlide;
}

void PlayerController::ChangeRandomBehaviourLambda(bool state)
{
	forbidRandomBehaviour = state;
}

void PlayerController::ChangeForceJumpStateLambda(bool state)
{
	needJump = state;
	// Zero makes DelayedJump pick a short random delay. If the bot is already jumping it returns
	// at once, and needJump makes Falling start the jump on landing.
	if (state)
		StartRoutine(DelayedJump(0));
}

void PlayerController::ChangeForbidFallStateLambda(bool state)
{
	forbidFall = state;
}

void PlayerController::ChangeForceFallStateLambda(bool state)
{
	needFall = state;
}

}  // namespace Game
