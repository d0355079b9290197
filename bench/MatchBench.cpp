// A whole five-runner match played headless by the bots and the automatic player (the first frame,
// which builds the scene, excluded): how many times faster than real time it runs, and how long its
// busiest frame takes. Argument 0: the match alone;
// 1: with the presentation's scoreboard, banners and results window.
#include "AllocationCounter.h"
#include "BenchFolder.h"
#include "BenchWorld.h"

#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/match/PlayerController.h"
#include "game/match/ProjectileController.h"
#include "platform/headless/HeadlessDriver.h"
#include "session/GameSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Seconds of processor time this thread has used (a frame's own cost, whatever else the machine runs).
double ThreadSeconds()
{
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One five-runner match from its second frame to its end, played in a world of its own.
struct MatchRun {
	double gameSeconds = 0;
	double wallSeconds = 0;
	double threadSeconds = 0;
	std::uint64_t frames = 0;
	std::uint64_t allocations = 0;
	// Only when the frames are timed one by one: the busiest frame and the game time it began at.
	double busiest = 0;
	double busiestAt = 0;
	bool decided = false;
};

// Plays a match of the seed with the saved data in the folder; only the untimed run's frames count in
// the benchmark's own time. With timeFrames, each frame is timed
// on its own (two clock reads a frame, which cost about as much as a tenth of a frame: such a run is
// not the one whose speed is reported).
MatchRun PlayMatch(benchmark::State &state, std::uint64_t seed, const std::filesystem::path &folder, bool timeFrames)
{
	state.PauseTiming();
	Engine::World world(Bench::WorldOptions(seed, folder));
	world.GetLog().SetEcho(false);
	Platform::HeadlessDriver driver(world);
	Sim::GameSession session(world, driver, {});
	// With the argument 1, the match screen as the game shows it: scoreboard, kill banners and the
	// results window (opened while the match goes on behind it); with 0 the game scene built bare.
	if (state.range(0) == 0)
		world.Scenes().Register(Game::GameScene::sceneName, &Game::GameScene::Build);
	// A player past the five-runner threshold.
	Game::DataController::Instance().SetTotalScore(2600);
	session.BeginMatch();
	if (!timeFrames)
		state.ResumeTiming();

	MatchRun run;
	const std::uint64_t allocationsBefore = Bench::AllocationCount();
	const std::uint64_t framesBefore = world.GetTime().frameCount;
	const double threadBefore = ThreadSeconds();
	const auto start = std::chrono::steady_clock::now();
	const double begin = world.GetTime().time;
	// The first frame builds the scene: it counts in the match's time, but is no frame of play.
	session.StepFrame();
	while (!session.MatchOver() && world.GetTime().time - begin < 600) {
		if (!timeFrames) {
			session.StepFrame();
			continue;
		}
		const double at = world.GetTime().time - begin;
		const double before = ThreadSeconds();
		session.StepFrame();
		if (const double spent = ThreadSeconds() - before; spent > run.busiest) {
			run.busiest = spent;
			run.busiestAt = at;
		}
	}
	run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	run.threadSeconds = ThreadSeconds() - threadBefore;
	run.frames = world.GetTime().frameCount - framesBefore;
	run.allocations = Bench::AllocationCount() - allocationsBefore;

	if (!timeFrames)
		state.PauseTiming();
	const Sim::GameSession::MatchResult result = session.CurrentResult();
	run.gameSeconds = world.GetTime().time - begin;
	run.decided = result.decided && result.runners == 5;
	state.ResumeTiming();
	return run;
}

void BM_FiveRunnerMatch(benchmark::State &state)
{
	// Each seed is played twice, in two folders that see the same matches in the same order and so
	// hold the same saved data: once as fast as it goes, once with every frame timed.
	const Bench::BenchFolder folder("match");
	const Bench::BenchFolder timedFolder("match-timed");
	MatchRun total;
	double busiestAt = 0;
	std::vector<double> busiestPerMatch;
	std::uint64_t seed = 1;
	int decided = 0;
	for (auto _ : state) {
		const MatchRun run = PlayMatch(state, seed, folder.Path(), false);
		total.gameSeconds += run.gameSeconds;
		total.wallSeconds += run.wallSeconds;
		total.threadSeconds += run.threadSeconds;
		total.frames += run.frames;
		total.allocations += run.allocations;
		decided += run.decided;

		const MatchRun timed = PlayMatch(state, seed++, timedFolder.Path(), true);
		if (timed.busiest > total.busiest) {
			total.busiest = timed.busiest;
			busiestAt = timed.busiestAt;
		}
		busiestPerMatch.push_back(timed.busiest);
	}
	// Game time over wall time, and over this thread's processor time (what one core does when the
	// machine is shared).
	state.counters["realtime_x"] = total.wallSeconds > 0 ? total.gameSeconds / total.wallSeconds : 0;
	state.counters["realtime_x_cpu"] = total.threadSeconds > 0 ? total.gameSeconds / total.threadSeconds : 0;
	state.counters["game_s"] = benchmark::Counter(total.gameSeconds, benchmark::Counter::kAvgIterations);
	// The busiest frame of all the matches (and the game seconds into its match at which it came), and
	// the median of each match's busiest frame; frames are timed in processor time of this thread, so
	// that other work on the machine does not count.
	state.counters["busiest_frame_us"] = total.busiest * 1e6;
	state.counters["busiest_at_s"] = busiestAt;
	std::sort(busiestPerMatch.begin(), busiestPerMatch.end());
	state.counters["busiest_median_us"] = busiestPerMatch.empty() ? 0 : busiestPerMatch[busiestPerMatch.size() / 2] * 1e6;
	state.counters["frame_us"] = total.frames > 0 ? total.threadSeconds / static_cast<double>(total.frames) * 1e6 : 0;
	state.counters["allocs/frame"] = total.frames > 0 ? static_cast<double>(total.allocations) / static_cast<double>(total.frames) : 0;
	state.counters["decided_5"] = benchmark::Counter(decided, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FiveRunnerMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

namespace {

// One frame of a five-runner match in which every runner keeps the given number of projectiles riding
// the planet (the most that extra projectiles let it keep, the queue full): what a kept projectile
// costs, to set the limit of the extra projectiles where a frame stays within a phone's budget.
void BM_MatchFrameKeptProjectiles(benchmark::State &state)
{
	const Bench::BenchFolder folder("kept");
	const int kept = static_cast<int>(state.range(0));
	Engine::World world(Bench::WorldOptions(3, folder.Path()));
	world.GetLog().SetEcho(false);
	Platform::HeadlessDriver driver(world);
	Sim::GameSession session(world, driver, {});
	Game::DataController &data = Game::DataController::Instance();
	data.SetTotalScore(2600);
	session.BeginMatch();
	while (!data.isTimelineFinished)
		session.StepFrame();
	Game::ControllerPvE &match = *Game::ControllerPvE::Instance();
	Engine::Transform &ring = *match.planetPosition;
	for (const auto &runner : match.playerList) {
		auto *controller = runner ? runner->GetComponent<Game::PlayerController>() : nullptr;
		if (!controller || !controller->AbilityProjectile)
			continue;
		controller->maxProjectiles = kept;
		// Spread around the ring, out of every runner's reach (as if dropped and carried around).
		for (int k = 0; k < kept; ++k) {
			const float angle = static_cast<float>(k) * 360.0f / static_cast<float>(kept) * Engine::DegToRad;
			Engine::Object &copy = world.Instantiate(*controller->AbilityProjectile, &ring.GetObject());
			copy.GetTransform().SetLocalPosition({std::cos(angle) * 12, std::sin(angle) * 12, 0});
			controller->AddProjectile(copy);
		}
	}
	for (int i = 0; i < 60; ++i)
		session.StepFrame();
	double busiest = 0;
	for (auto _ : state) {
		const double before = ThreadSeconds();
		session.StepFrame();
		busiest = std::max(busiest, ThreadSeconds() - before);
	}
	int alive = 0;
	for (const auto &object : world.Objects())
		alive += !object->IsDestroyed() && object->GetComponent<Game::ProjectileController>() != nullptr;
	state.counters["projectiles"] = alive;
	state.counters["busiest_frame_us"] = busiest * 1e6;
}
// The argument is each runner's queue: 1 (no extra), 61, 1 + DataController::MaxProjectilesDelta, and past it.
BENCHMARK(BM_MatchFrameKeptProjectiles)->Arg(1)->Arg(61)->Arg(101)->Arg(201)->Arg(401)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
