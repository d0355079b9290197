/*
 * Plays a runner by prediction: it forecasts the heights at which approaching hazards would touch
 * the runner and compares possible jumps against them. BeforeFrame drives the work through Decide,
 * where Look fills a danger list sorted by frame and Cost scores each candidate press and release
 * on it. Chosen times wait in a queue that BeforeFrame empties into the input layer. The flight
 * table has to exist before Decide runs, because Decide and Cost read it unchecked.
 */
#include "autoplay/AutoPlayer.h"

#include "data/DataController.h"
#include "engine/CircleCollider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/match/BaseController.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/EnemyController.h"
#include "game/match/ModeChanger.h"
#include "game/match/PlayerController.h"
#include "game/match/ProjectileController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Sim {

using Game::BaseController;
using Game::ControllerPvE;
using Game::DataController;
using Game::EndlessController;
using Game::EnemyController;
using Game::ModeChanger;
using Game::PlayerController;
using Game::ProjectileController;

namespace {
constexpr float Pi = std::numbers::pi_v<float>;

// Brings an angle into the turn from -Pi to Pi. fmod keeps the sign of its dividend, so a negative
// remainder gets one turn more: 3.5 becomes 6.64, then 0.36, then -2.78.
float Wrap(float angle)
{
	angle = std::fmod(angle + Pi, 2 * Pi);
	if (angle < 0)
		angle += 2 * Pi;
	return angle - Pi;
}

float AngleOf(Engine::Vec3 point, Engine::Vec3 centre)
{
	return std::atan2(point.y - centre.y, point.x - centre.x);
}

float DistanceXY(Engine::Vec3 a, Engine::Vec3 b)
{
	return (a - b).XY().Length();
}

// Mixed into the run's seed for a skill's own stream.
constexpr std::uint64_t OwnStreamSalt = 0x9e3779b97f4a7c15ull;
}  // namespace

AutoPlayer::AutoPlayer(Engine::World &world, float frameTime) : AutoPlayer(world, frameTime, Settings{}) {}

AutoPlayer::AutoPlayer(Engine::World &world, float frameTime, Settings settings, std::uint64_t seed)
	: world(world), frameTime(frameTime > 0 ? frameTime : 1.0f / 60.0f), settings(std::move(settings))
{
	// A stream apart from the match's: the same seed gives other numbers than the world's source.
	if (this->settings.ownStream)
		ownRandom = std::make_unique<Engine::Random>(seed ^ OwnStreamSalt);
}

AutoPlayer::~AutoPlayer() = default;

Engine::Random &AutoPlayer::Draws()
{
	return ownRandom ? *ownRandom : world.GetRandom();
}

void AutoPlayer::Reset()
{
	known.clear();
	seen.clear();
	dangers.clear();
	jumping = false;
	restFrames = 0;
	motion.reset();
	runnerObject.Reset();
	// A finger still down is lifted; nothing else carries over.
	const bool release = std::any_of(actions.begin(), actions.end(), [](const Action &a) { return !a.press; });
	actions.clear();
	if (release)
		world.GetInput().QueueRelease(TouchPoint);
}

// Both lists are rebuilt on each look, while known survives to time reactions and phases. Without
// a slot or planet the lists stay empty, which Decide takes as no danger.
void AutoPlayer::Look(const PlayerController &runner, const BaseController &match)
{
	seen.clear();
	dangers.clear();
	const Engine::Transform *slot = runner.GetTransform().Parent();
	const Engine::Transform *planet = match.planetPosition.Get();
	if (!slot || !planet)
		return;
	const DataController &data = DataController::Instance();
	const Engine::Vec3 centre = planet->Position();
	const float slotAngle = AngleOf(slot->Position(), centre);
	groundRadius = DistanceXY(slot->Position(), centre);
	const double now = world.GetTime().time;
	const std::uint64_t frame = world.GetTime().frameCount;

	std::vector<const Engine::Object *> &stack = scan;
	for (const Game::Turning turning : BaseController::Turnings) {
		const Engine::Transform *ridden = match.TransformOf(turning);
		if (!ridden)
			continue;
		stack.assign(ridden->GetObject().Children().begin(), ridden->GetObject().Children().end());
		while (!stack.empty()) {
			const Engine::Object *object = stack.back();
			stack.pop_back();
			if (!object->ActiveSelf() || object->IsDestroyed())
				continue;
			const ProjectileController *hazard = object->GetComponent<ProjectileController>();
			if (!hazard) {
				stack.insert(stack.end(), object->Children().begin(), object->Children().end());
				continue;
			}
			if (object->CompareTag("shield"))
				continue;
			if (!data.enableOwnDamage && hazard->owner.Get() == runnerObject.Get())
				continue;
			const std::uint64_t parent = object->Parent() ? object->Parent()->Serial() : 0;
			// An existing entry is left alone, so firstSeen keeps the time of the first look. The
			// lapse is drawn on that look only; drawing again would let an overlooked hazard be
			// noticed later.
			const auto [entry, fresh] = known.try_emplace(object->Serial(), Known{now, parent, now, frame, false});
			Known &memory = entry->second;
			if (fresh && settings.missChance > 0)
				memory.overlooked = Draws().Value() < settings.missChance;
			memory.lastFrame = frame;
			// A new parent restarts the phase timer. This comes before the perception test so that
			// the timer is right once the hazard is noticed.
			if (memory.parent != parent) {
				memory.parent = parent;
				memory.parentSince = now;
			}
			if (memory.overlooked || now - memory.firstSeen < settings.perceptionDelay)
				continue;
			const Engine::CircleCollider *collider = hazard->collider.Get();
			const Engine::Vec2 offset = collider ? collider->offset : Engine::Vec2{};
			const float radius = collider ? collider->radius : 0.5f;
			const float grown = ProjectileController::GrownScale;
			const Engine::Transform &own = object->GetTransform();
			// The offset turns with the hazard and is scaled to full growth, so a hazard still
			// growing is judged at its full size.
			const Engine::Vec3 at = own.Position() + own.Rotation().Rotate(Engine::Vec3{offset.x, offset.y, 0} * grown);

			Seen s{};
			s.angle = Wrap(AngleOf(at, centre) - slotAngle);
			s.radius = DistanceXY(at, centre);
			s.reach = radius * grown + settings.margin;
			s.speed[0] = s.speed[1] = BaseController::Pace(turning);
			// A hazard that changes pace goes on with the rest of its phase, then the other one.
			const EnemyController *trap = object->GetComponent<EnemyController>();
			// Index 0 is the present phase and index 1 the other, whichever one is running, so the
			// forecast starts at index 0.
			if (const Game::PaceCycle *cycle = trap ? EnemyController::CycleOf(trap->type) : ProjectileController::CycleOf(hazard->type)) {
				const int phase = cycle->PhaseOn(turning);
				s.speed[1] = BaseController::Pace(cycle->turning[1 - phase]);
				s.length[0] = cycle->length[phase];
				s.length[1] = cycle->length[1 - phase];
			}
			// With a phase of 2 s and 0.5 s since the parent changed, 1.5 s are left. An overdue
			// phase gives 0 and switches on the first predicted step.
			s.left = s.length[0] > 0 ? std::max(0.0f, s.length[0] - static_cast<float>(now - memory.parentSince)) : 0.0f;
			seen.push_back(s);
		}
	}
	// Forget what has gone.
	if (frame % 60 == 0)
		std::erase_if(known, [frame](const auto &entry) { return entry.second.lastFrame + 2 < frame; });

	// Where each hazard will be over the horizon, and when it is close enough to touch.
	const float dt = frameTime;
	const float rate = data.startSpeed * Engine::DegToRad;
	const int frames = static_cast<int>(settings.horizon / dt);
	const float fastest = rate * BaseController::MaxAcceleration * settings.horizon;
	for (const Seen &s : seen) {
		// Half the arc around the slot where a touch is possible, widened because AddDanger makes
		// the exact test. A body radius of 0.5, a reach of 0.7 and both distances at 5 give 1.2 /
		// 5 * 1.3 + 0.02 = 0.332.
		const float reachAngle = (bodyRadius + s.reach) / std::max(1.0f, std::min(s.radius, groundRadius)) * 1.3f + 0.02f;
		// How far it has to go to reach the slot, the way it moves; skip it when it cannot get there in time.
		const bool forward = s.speed[0] + s.speed[1] > 0;
		// A hazard just past the slot but within reach keeps its small negative distance; one
		// further past has most of a turn to go. With a reach angle of 0.332, 0.2 past stays -0.2
		// and 1 past becomes 5.28.
		float toGo = forward ? -s.angle : s.angle;
		if (toGo < -reachAngle)
			toGo += 2 * Pi;
		const float most = std::max(std::fabs(s.speed[0]), std::fabs(s.speed[1])) * fastest;
		if (toGo - reachAngle > most)
			continue;
		float angle = s.angle;
		float left = s.left;
		int phase = 0;
		float factor = match.acceleration;
		for (int k = 1; k <= frames; ++k) {
			factor = BaseController::NextAcceleration(factor, dt, data.acceleration);
			angle += s.speed[phase] * rate * factor * dt;
			if (angle > Pi)
				angle -= 2 * Pi;
			else if (angle < -Pi)
				angle += 2 * Pi;
			if (s.length[0] > 0) {
				left -= dt;
				if (left <= 0) {
					phase ^= 1;
					// Adding the length keeps the overshoot: 0.01 s past the end leaves 1.49 s of
					// a 1.5 s phase.
					left += s.length[phase];
				}
			}
			if (std::fabs(angle) < reachAngle)
				AddDanger(k, angle, s.radius, s.reach);
		}
	}
	// In frame order, keeping the order of equal frames: an insertion sort, in place (a stable sort's
	// buffer would be an allocation every frame), over a list made of runs already in order.
	for (std::size_t i = 1; i < dangers.size(); ++i) {
		const Danger danger = dangers[i];
		std::size_t j = i;
		for (; j > 0 && dangers[j - 1].frame > danger.frame; --j)
			dangers[j] = dangers[j - 1];
		dangers[j] = danger;
	}
}

void AutoPlayer::AddDanger(int frame, float angle, float radius, float reach)
{
	// The runner's collider centre is at distance a from the planet's centre; it touches the hazard
	// when a^2 + b^2 - 2ab cos(angle) < (sum of radii)^2, that is for a between these two roots.
	const float sum = bodyRadius + reach;
	// At angle 0, with a ground radius of 5, body height 0.6, body radius and reach 0.5 and a
	// hazard 6 from the centre, along is 6, half 1 and base 5.6: heights from -0.6 to 1.4 touch,
	// so standing still does too.
	const float across = radius * std::sin(angle);
	const float room = sum * sum - across * across;
	if (room <= 0)
		return;
	const float along = radius * std::cos(angle);
	const float half = std::sqrt(room);
	const float base = groundRadius + bodyHeight;
	const float low = along - half - base;
	const float high = along + half - base;
	if (high <= 0)
		return;
	dangers.push_back({frame, low, high});
}

// Entries count one by one, so a hazard in the way for five frames costs 5. The early stop relies
// on dangers being sorted by frame.
int AutoPlayer::Cost(int pressAt, int releaseAfter, bool noPress, int untilFrame, int enough) const
{
	int cost = 0;
	for (const Danger &d : dangers) {
		if (d.frame > untilFrame || cost >= enough)
			break;
		// A flight's first height belongs to the frame after the press: with pressAt 3, danger
		// frame 4 reads entry 0, while frame 3 gives -1, which Height answers with 0, the ground.
		const float y = noPress ? 0.0f : motion->Height(d.frame - pressAt - 1, releaseAfter);
		if (y > d.low && y < d.high)
			++cost;
	}
	return cost;
}

int AutoPlayer::FirstTouch() const
{
	for (const Danger &d : dangers)
		if (d.low < 0 && d.high > 0)
			return d.frame;
	return -1;
}

// Jitter is drawn anew on each call, so the delay varies between decisions. A delay of 0.2 s with
// a jitter of -0.03 s at 60 frames a second is 10.2, rounded to 10.
int AutoPlayer::HandFrames()
{
	const float jitter = settings.timingJitter > 0 ? Draws().Range(-settings.timingJitter, settings.timingJitter) : 0.0f;
	return std::max(1, static_cast<int>(std::lround((settings.motorDelay + jitter) / frameTime)));
}

// Keeps the queue sorted, since BeforeFrame looks only at its front. Actions of the same frame
// stay in the order they were scheduled.
void AutoPlayer::Schedule(std::uint64_t frame, bool press)
{
	auto at = std::upper_bound(actions.begin(), actions.end(), frame, [](std::uint64_t f, const Action &a) { return f < a.frame; });
	actions.insert(at, {frame, press});
}

void AutoPlayer::Decide(const PlayerController &runner, const BaseController &match)
{
	const std::uint64_t next = world.GetTime().frameCount + 1;
	const int glideStart = motion->GlideStart();
	const int holdToGround = motion->HoldToGround();
	const bool onGround = std::fabs(runner.GetTransform().LocalPosition().y - runner.startPos.y) < 1e-4f;
	// After landing the player can jump again: what comes later than that is the next plan's business.
	const int afterLanding = static_cast<int>(std::lround(settings.motorDelay / frameTime)) + 3;

	if (jumping) {
		// The runner also stands on the ground just after the press, so landing counts only once
		// the release is past.
		const bool landed = next > releaseFrame + 1 && onGround && runner.jumpCount == 0 && !runner.isGoingToJump;
		// A press over three frames old that has not lifted the runner had no effect. The jump is
		// given up, but its release stays queued.
		const bool ignored = next > pressFrame + 3 && next <= releaseFrame && onGround && runner.jumpCount == 0;
		if (!landed && !ignored) {
			// Once the hand is letting go, there is nothing left to choose in this jump.
			const int hand = HandFrames();
			if (releaseFrame <= next + static_cast<std::uint64_t>(hand))
				return;
			Look(runner, match);
			if (dangers.empty())
				return;
			// Both values are relative to the press: pressed at frame 100, with next at 110 and a
			// hand of 8, pressAt is -10 and the earliest new release comes 18 frames after the
			// press.
			const int pressAt = static_cast<int>(pressFrame) - static_cast<int>(next);
			const int earliest = std::max(1, static_cast<int>(next) + hand - static_cast<int>(pressFrame));
			int bestRelease = static_cast<int>(releaseFrame - pressFrame);
			int bestCost = -1;
			for (int r = earliest; r <= holdToGround; r += 2) {
				const int c = Cost(pressAt, r, false, pressAt + motion->Landing(r) + afterLanding, bestCost < 0 ? 1 << 20 : bestCost);
				if (bestCost < 0 || c < bestCost) {
					bestCost = c;
					bestRelease = r;
				}
				if (c == 0)
					break;
			}
			const std::uint64_t release = pressFrame + static_cast<std::uint64_t>(bestRelease);
			if (release != releaseFrame) {
				std::erase_if(actions, [this](const Action &a) { return !a.press && a.frame == releaseFrame; });
				releaseFrame = release;
				Schedule(releaseFrame, false);
			}
			return;
		}
		jumping = false;
	}

	if (!onGround || runner.jumpCount != 0)
		return;
	Look(runner, match);
	if (dangers.empty()) {
		restFrames = RestFrames;
		return;
	}
	const int touch = FirstTouch();
	const int hand = HandFrames();
	// Nothing to do yet: the hand has time to act later, and the next look can wait a little.
	if (touch < 0 || touch > hand + PlanAhead) {
		// With a hand of 8, a touch more than 20 frames off needs no plan yet. Beyond 24 there is
		// time to rest; from 21 to 24 the next frame looks again.
		if (touch < 0 || touch > hand + PlanAhead + RestFrames + 2)
			restFrames = RestFrames;
		return;
	}
	static const int glides[] = {2, 6, 12, 20, 30, 42, 56, 72};
	// Staying on the ground is the plan to beat: while bestPress is -1, a jump of equal cost
	// cannot replace it.
	int bestCost = Cost(0, 0, true, touch + afterLanding + 60, 1 << 20);
	int bestPress = -1;
	int bestRelease = 1;
	int bestLanding = 0;
	for (int p = hand; p <= touch + 1; ++p) {
		for (int i = -1; i <= static_cast<int>(std::size(glides)); ++i) {
			// Ten holds are tried for each press: a one-frame tap, eight glides of growing length
			// and a hold to the ground.
			const int r = i < 0 ? 1 : (i == static_cast<int>(std::size(glides)) ? holdToGround : glideStart + glides[i]);
			const int landing = p + motion->Landing(r);
			// Counting one past the best keeps ties visible: with a best of 2, a result of 3 is
			// surely worse and 2 is a real tie.
			const int c = Cost(p, r, false, landing + afterLanding, bestCost + 1);
			// The first safe press wins (waiting only leaves less room), then the shortest flight.
			if (c < bestCost || (c == bestCost && bestPress == p && landing < bestLanding)) {
				bestCost = c;
				bestPress = p;
				bestRelease = r;
				bestLanding = landing;
			}
		}
	}
	// A best press later than the hand's next chance is not booked; the next frame plans again
	// from a newer look.
	if (bestPress < 0 || bestPress > hand + 1)
		return;
	jumping = true;
	pressFrame = next + static_cast<std::uint64_t>(bestPress);
	releaseFrame = pressFrame + static_cast<std::uint64_t>(bestRelease);
	Schedule(pressFrame, true);
	Schedule(releaseFrame, false);
}

void AutoPlayer::BeforeFrame()
{
	const DataController &data = DataController::Instance();
	Engine::Object *runner = nullptr;
	if (ControllerPvE *match = ControllerPvE::Instance())
		runner = match->player.Get();
	else if (EndlessController *endless = EndlessController::Instance())
		runner = endless->player.Get();
	if (runner != runnerObject.Get() && runner) {
		Reset();
		runnerObject = runner;
	}

	const BaseController *match = ModeChanger::core();
	const PlayerController *controller = runner ? runner->GetComponent<PlayerController>() : nullptr;
	if (controller && match && !runner->IsDestroyed() && data.isTimelineFinished && !data.isGameFinished && controller->IsActiveAndEnabled()) {
		if (!motion) {
			motion.emplace(frameTime, FlightTable::Runner{controller->speed, controller->slowFallingSpeed, controller->fastFallingSpeed, controller->JumpHeight()});
			if (const Engine::CircleCollider *body = runner->GetComponent<Engine::CircleCollider>()) {
				bodyHeight = body->offset.y;
				bodyRadius = body->radius;
			}
		}
		if (restFrames > 0) {
			--restFrames;
		} else {
			Decide(*controller, *match);
		}
	}

	const std::uint64_t next = world.GetTime().frameCount + 1;
	// This runs outside the match checks, so a booked release still goes out after the match has
	// finished, and resting frames do not delay it.
	while (!actions.empty() && actions.front().frame <= next) {
		if (actions.front().press)
			world.GetInput().QueuePress(TouchPoint);
		else
			world.GetInput().QueueRelease(TouchPoint);
		actions.pop_front();
	}
}

}  // namespace Sim
