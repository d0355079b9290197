// A lobby frame as the player sees it: the carousel of nine characters, the interface, the draw list;
// once while the carousel turns step after step, once still (which must not touch the heap).
#include "AllocationCounter.h"
#include "BenchWorld.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "shell/Install.h"
#include "shell/LobbyController.h"
#include "shell/LobbyScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {
constexpr float Frame = 1.0f / 60.0f;

std::unique_ptr<Engine::World> MakeLobby(const std::filesystem::path &dir)
{
	std::filesystem::remove_all(dir);
	auto world = std::make_unique<Engine::World>(Bench::WorldOptions(1, dir));
	world->GetLog().SetEcho(false);
	Game::Install(*world);
	world->Scenes().LoadNow(Game::LobbyScene::sceneName);
	// Past the fade-in (every character built and dressed) and past the music's opening, whose switch
	// to the loop happens once per visit.
	for (int frame = 0; frame < 60 * 20; ++frame)
		world->Step(Frame);
	// The draw list grows to its size over the first frames that list it.
	for (int frame = 0; frame < 10; ++frame) {
		world->Step(Frame);
		world->BuildDrawList();
	}
	return world;
}

void Frame1(Engine::World &world)
{
	world.Step(Frame);
	benchmark::DoNotOptimize(world.BuildDrawList().Items().size());
}
}  // namespace

static void LobbyFrameTurning(benchmark::State &state)
{
	const auto dir = std::filesystem::temp_directory_path() / "orbit-lobby-bench";
	auto world = MakeLobby(dir);
	Game::LobbyController &lobby = *Game::LobbyController::Instance();
	std::uint64_t frames = 0;
	for (auto _ : state) {
		if (!lobby.inRotate)
			lobby.NextCharacter();
		Frame1(*world);
		++frames;
	}
	state.counters["frames"] = static_cast<double>(frames);
	world.reset();
	std::filesystem::remove_all(dir);
}
BENCHMARK(LobbyFrameTurning)->Unit(benchmark::kMicrosecond);

static void LobbyFrameStill(benchmark::State &state)
{
	const auto dir = std::filesystem::temp_directory_path() / "orbit-lobby-bench-still";
	auto world = MakeLobby(dir);
	std::uint64_t frames = 0;
	const std::uint64_t before = Bench::AllocationCount();
	for (auto _ : state) {
		Frame1(*world);
		++frames;
	}
	state.counters["allocs/frame"] = frames ? static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames) : 0.0;
	world.reset();
	std::filesystem::remove_all(dir);
}
BENCHMARK(LobbyFrameStill)->Unit(benchmark::kMicrosecond);
