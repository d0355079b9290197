#include "engine/World.h"

#include <benchmark/benchmark.h>

static void EmptyFrame(benchmark::State &state)
{
	Engine::World world;
	for (auto _ : state)
		world.Step(1.0f / 60);
}
BENCHMARK(EmptyFrame);
BENCHMARK_MAIN();
