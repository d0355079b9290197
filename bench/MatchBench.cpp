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
#include <filesystem>
#include <string>
#include <ctime>
#include <vector>

namespace {

// Seconds of processor time this thread has used (a frame's own cost, whatever else the machine runs).
double ThreadSeconds()
{
	timespec now{};
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
	return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_FiveRunnerMatch(benchmark::State &state)
{
	const Bench::BenchFolder folder("match");
	double gameSeconds = 0;
	double wallSeconds = 0;
	double busiest = 0;
	std::vector<double> busiestPerMatch;
	std::uint64_t frames = 0;
	std::uint64_t allocations = 0;
	std::uint64_t seed = 1;
	int decided = 0;
	for (auto _ : state) {
		state.PauseTiming();
		Engine::World world(Bench::WorldOptions(seed++, folder.Path()));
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
		state.ResumeTiming();

		const std::uint64_t allocationsBefore = Bench::AllocationCount();
		const std::uint64_t framesBefore = world.GetTime().frameCount;
		const double begin = world.GetTime().time;
		const auto start = std::chrono::steady_clock::now();
		session.StepFrame();
		double matchBusiest = 0;
		while (!session.MatchOver() && world.GetTime().time - begin < 600) {
			const double before = ThreadSeconds();
			session.StepFrame();
			matchBusiest = std::max(matchBusiest, ThreadSeconds() - before);
		}
		busiest = std::max(busiest, matchBusiest);
		busiestPerMatch.push_back(matchBusiest);
		wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		frames += world.GetTime().frameCount - framesBefore;
		allocations += Bench::AllocationCount() - allocationsBefore;

		state.PauseTiming();
		const Sim::GameSession::MatchResult result = session.CurrentResult();
		gameSeconds += world.GetTime().time - begin;
		decided += result.decided && result.runners == 5;
		state.ResumeTiming();
	}
	state.counters["realtime_x"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
	state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
	// The busiest frame of all the matches, and the median of each match's busiest frame; frames are
	// timed in processor time of this thread, so that other work on the machine does not count.
	state.counters["busiest_frame_us"] = busiest * 1e6;
	std::sort(busiestPerMatch.begin(), busiestPerMatch.end());
	state.counters["busiest_median_us"] = busiestPerMatch.empty() ? 0 : busiestPerMatch[busiestPerMatch.size() / 2] * 1e6;
	state.counters["frame_us"] = frames > 0 ? wallSeconds / static_cast<double>(frames) * 1e6 : 0;
	state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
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
