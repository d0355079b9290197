// What a start reads before the lobby's first frame: every content record and layout of the assets
// (the game's ContentLoader), or the records and the lobby's layout alone (a browser's start), and
// the hash of those records that a recording's header carries.
#include "BenchWorld.h"

#include "content/ContentLoader.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "session/RunFingerprint.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

namespace {

// Times a read of the content into a fresh world each time (the world's own set-up is outside the
// timing); prepare runs on the world before it, untimed.
void ReadIntoFreshWorlds(benchmark::State &state, const std::function<void(Engine::World &)> &prepare, const std::function<void(Engine::World &)> &read)
{
	const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orbit-bench-content";
	std::filesystem::remove_all(dir);
	for (auto _ : state) {
		state.PauseTiming();
		{
			Engine::World world(Bench::WorldOptions(1, dir));
			world.GetLog().SetEcho(false);
			prepare(world);
			state.ResumeTiming();
			read(world);
			state.PauseTiming();
		}
		state.ResumeTiming();
	}
	std::filesystem::remove_all(dir);
}

void ReadContent(benchmark::State &state)
{
	ReadIntoFreshWorlds(
		state, [](Engine::World &) {}, [](Engine::World &world) { benchmark::DoNotOptimize(Game::ContentLoader::Of(world).Layouts().size()); });
}
BENCHMARK(ReadContent)->Unit(benchmark::kMillisecond);

// What a browser's start reads: the records, and of the layouts only the lobby's.
void ReadContentForTheLobby(benchmark::State &state)
{
	ReadIntoFreshWorlds(state, Game::ContentLoader::ReadLayoutsLater,
		[](Engine::World &world) { benchmark::DoNotOptimize(Game::ContentLoader::Of(world).Layout("LobbyCanvas").root.children.size()); });
}
BENCHMARK(ReadContentForTheLobby)->Unit(benchmark::kMillisecond);

void HashContentRecords(benchmark::State &state)
{
	const std::filesystem::path assets = Bench::WorldOptions(1, {}).assetsDir;
	for (auto _ : state)
		benchmark::DoNotOptimize(Sim::RunFingerprint::ContentHash(assets));
}
BENCHMARK(HashContentRecords)->Unit(benchmark::kMillisecond);

}  // namespace
