// The settings store's writes against the bare cost of writing the same bytes the same safe way
// (temporary file, flush, rename). Set ORBIT_BENCH_DATA_DIR to measure on another disk.
#include "AllocationCounter.h"
#include "BenchFolder.h"
#include "BenchWorld.h"

#include "data/BoundedJson.h"
#include "data/DataController.h"
#include "data/LookSource.h"
#include "data/SafeFile.h"
#include "data/SaveManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Stands in for a runner's look list.
class BenchLooks : public Engine::Component, public Game::LookSource {
public:
	int LookCount() const override { return 4; }
};

std::unique_ptr<Engine::World> MakeWorld(const std::filesystem::path &dataDir)
{
	auto world = std::make_unique<Engine::World>(Bench::WorldOptions(1, dataDir));
	world->GetLog().SetEcho(false);
	return world;
}

// A settings document of 40 members like the game's: tagged switches, a name, dates, the record.
void Fill40(const std::string &savedData)
{
	Game::SaveManager::Add("SavedData", savedData);
	Game::SaveManager::Add("Language", "Russian");
	for (int i = 0; i < 38; ++i) {
		const std::string key = std::to_string(-1527893365 - i * 7919);
		if (i % 3 == 0)
			Game::SaveManager::Add(key, i % 2 == 0);
		else
			Game::SaveManager::Add(key, 100000 + i);
	}
}

void SaveManagerAdd40(benchmark::State &state)
{
	const Bench::BenchFolder folder("add");
	auto world = MakeWorld(folder.Path());
	Fill40(std::string(380, 'x'));
	int value = 0;
	const std::uint64_t allocations = Bench::AllocationCount();
	for (auto _ : state)
		Game::SaveManager::Add("Language", ++value % 2 ? "French" : "German");
	state.counters["allocs"] = benchmark::Counter(double(Bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
	world.reset();
}
BENCHMARK(SaveManagerAdd40)->Unit(benchmark::kMicrosecond);

void BareSafeWrite40(benchmark::State &state)
{
	const Bench::BenchFolder folder("bare-add");
	auto world = MakeWorld(folder.Path());
	Fill40(std::string(380, 'x'));
	const std::string bytes = Game::SaveManager::State().jObject.dump(2);
	const std::filesystem::path file = folder.Path() / Game::SaveManager::FileName;
	std::string error;
	for (auto _ : state)
		benchmark::DoNotOptimize(Game::SafeFile::Write(file, bytes, error));
	world.reset();
}
BENCHMARK(BareSafeWrite40)->Unit(benchmark::kMicrosecond);

// The five characters' runner templates, each with four looks.
void RegisterRunners(Engine::World &world)
{
	for (const char *name : {"Chicken", "Pigeon", "Scarecrow", "Astronaut", "Ghost"})
		world.GetResources().RegisterTemplate(Engine::MakeTemplate(name, [](Engine::World &w) -> Engine::Object & {
			Engine::Object &root = w.CreateObject("Runner");
			root.AddComponent<BenchLooks>();
			return root;
		}));
}

// A hub with five characters of four looks; SaveProgress writes the file twice (the record, then the document).
void SaveProgress(benchmark::State &state)
{
	const Bench::BenchFolder folder("progress");
	auto world = MakeWorld(folder.Path());
	RegisterRunners(*world);
	Game::DataController &hub = Game::DataController::Instance();
	world->Step(1.0f / 60);
	Fill40("");
	hub.SaveProgress();
	int coins = 0;
	const std::uint64_t allocations = Bench::AllocationCount();
	for (auto _ : state) {
		hub.SetCurrentCoins(++coins);
		hub.SaveProgress();
	}
	state.counters["allocs"] = benchmark::Counter(double(Bench::AllocationCount() - allocations), benchmark::Counter::kAvgIterations);
	world.reset();
}
BENCHMARK(SaveProgress)->Unit(benchmark::kMicrosecond);

// The same two writes of the same bytes, done bare.
void BareSafeWriteTwice(benchmark::State &state)
{
	const Bench::BenchFolder folder("bare-progress");
	auto world = MakeWorld(folder.Path());
	RegisterRunners(*world);
	Game::DataController &hub = Game::DataController::Instance();
	world->Step(1.0f / 60);
	Fill40("");
	hub.SaveProgress();
	const std::string bytes = Game::SaveManager::State().jObject.dump(2);
	const std::filesystem::path file = folder.Path() / Game::SaveManager::FileName;
	std::string error;
	for (auto _ : state) {
		benchmark::DoNotOptimize(Game::SafeFile::Write(file, bytes, error));
		benchmark::DoNotOptimize(Game::SafeFile::Write(file, bytes, error));
	}
	world.reset();
}
BENCHMARK(BareSafeWriteTwice)->Unit(benchmark::kMicrosecond);

// Reading a settings text of n members (up to the store's size bound): the time grows with n, not n * n.
void ReadManyMembers(benchmark::State &state)
{
	std::string text = "{";
	for (std::int64_t i = 0; i < state.range(0); ++i)
		text += (i ? ",\"" : "\"") + std::to_string(-1527893365 - i * 7919) + "\": " + std::to_string(i);
	text += "}";
	for (auto _ : state) {
		nlohmann::ordered_json document;
		std::string problem;
		benchmark::DoNotOptimize(Game::BoundedJson::Parse(text, document, problem));
	}
	state.SetComplexityN(state.range(0));
	state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadManyMembers)->RangeMultiplier(8)->Range(64, 200000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
