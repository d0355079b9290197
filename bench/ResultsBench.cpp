// A whole five-runner match played headless by the automatic player with everything it shows: the
// scoreboard, the kill banners, the results window with its table, bonus and progress bar, up to the tap
// on continue. Reports how many times faster than real time it runs and the busiest frame.
#include "BenchWorld.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/Debriefing.h"
#include "session/GameSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
	return std::chrono::duration<double>(d).count();
}
}  // namespace

static void ResultsMatch(benchmark::State &state)
{
	const auto dir = std::filesystem::temp_directory_path() / "orbit-results-bench";
	double gameSeconds = 0;
	double wallSeconds = 0;
	double busiest = 0;
	std::uint64_t seed = 1;
	for (auto _ : state) {
		state.PauseTiming();
		std::filesystem::remove_all(dir);
		Engine::World world(Bench::WorldOptions(seed++, dir));
		world.GetLog().SetEcho(false);
		Sim::GameSession::Options options;
		options.afterMatchSeconds = 0;
		Platform::HeadlessDriver driver(world);
		Sim::GameSession session(world, driver, options);
		// Past the threshold of five-runner matches.
		Game::DataController::Instance().SetTotalScore(3000);
		state.ResumeTiming();

		const double startTime = world.GetTime().time;
		const auto start = Clock::now();
		session.BeginMatch();
		auto step = [&] {
			const auto before = Clock::now();
			session.StepFrame();
			busiest = std::max(busiest, Seconds(Clock::now() - before));
		};
		while (!session.MatchOver() && world.GetTime().time - startTime < 600)
			step();
		while (!Game::Debriefing::ShownContinueButton() && world.GetTime().time - startTime < 620)
			step();
		if (Engine::Button *button = Game::Debriefing::ShownContinueButton()) {
			driver.Tap(Engine::RectTransform::Of(button->GetObject()).ScreenCenter());
			for (int i = 0; i < 3; ++i)
				step();
		}
		wallSeconds += Seconds(Clock::now() - start);
		gameSeconds += world.GetTime().time - startTime;

		state.PauseTiming();
		world.Quit();
		state.ResumeTiming();
	}
	std::filesystem::remove_all(dir);
	state.counters["x_realtime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
	state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
	state.counters["busiest_frame_us"] = busiest * 1e6;
}
BENCHMARK(ResultsMatch)->Unit(benchmark::kMillisecond)->Iterations(10);
