// One frame with a busy interface's worth of running tweens: pulses, fades, moves and looping sequences.
#include "AllocationCounter.h"

#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace {
// Makes count running tweens on count / 3 objects: a fifth of them as 5-step sequences, the rest on their own.
// Everything loops forever, so the set stays the same from frame to frame.
void BuildTweens(Engine::World &world, int count, int &updates)
{
	using Engine::LoopType;
	using Engine::Tween;
	const int sequenced = count / 5 / 5 * 5;
	const int objects = count / 3;
	std::vector<Engine::Object *> made;
	for (int i = 0; i < objects; ++i) {
		Engine::Object &o = world.CreateObject("Tweened");
		o.AddComponent<Engine::SpriteRenderer>();
		made.push_back(&o);
	}
	int n = 0;
	for (; n < count - sequenced; ++n) {
		Engine::Object &o = *made[static_cast<std::size_t>(n % objects)];
		Engine::Transform &t = o.GetTransform();
		switch (n % 3) {
		case 0: Tween::Scale(world, t, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo); break;
		case 1: Tween::Fade(world, *o.GetComponent<Engine::SpriteRenderer>(), 0.2f, 0.7f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; }); break;
		default: Tween::LocalMoveX(world, t, 3, 1.3f).SetEase(Engine::Ease::OutBack).SetLoops(-1, LoopType::Restart); break;
		}
	}
	for (; n < count; n += 5) {
		Engine::Transform &t = made[static_cast<std::size_t>(n % objects)]->GetTransform();
		Engine::Sequence::Create(world)
			.Append(Tween::Scale(world, t, 1.2f, 0.1f))
			.Append(Tween::Scale(world, t, 1.0f, 0.05f))
			.Join(Tween::LocalMoveY(world, t, 1, 0.3f))
			.Insert(0.2f, Tween::PunchScale(world, t, {0.3f, 0.3f, 0.3f}, 0.2f))
			.AppendInterval(0.3f)
			.AppendCallback([&updates] { ++updates; })
			.Append(Tween::LocalMoveY(world, t, 0, 0.2f))
			.SetLoops(-1, LoopType::Yoyo);
	}
}
}  // namespace

static void TweenFrame(benchmark::State &state)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	int updates = 0;
	BuildTweens(world, static_cast<int>(state.range(0)), updates);
	// Let every tween start and every sequence run through its first loops.
	for (int i = 0; i < 120; ++i)
		world.Step(1.0f / 60);
	const auto allocationsBefore = Bench::AllocationCount();
	for (auto _ : state)
		world.Step(1.0f / 60);
	state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
	state.counters["running"] = static_cast<double>(world.Tweens().ActiveCount());
	benchmark::DoNotOptimize(updates);
}
BENCHMARK(TweenFrame)->Arg(150);

// Making a five-step sequence like a window's opening, running it to its end and freeing it.
static void TweenSequenceLife(benchmark::State &state)
{
	Engine::World world;
	world.GetLog().SetEcho(false);
	Engine::Transform &t = world.CreateObject("Window").GetTransform();
	const auto allocationsBefore = Bench::AllocationCount();
	for (auto _ : state) {
		Engine::Sequence::Create(world)
			.Append(Engine::Tween::Scale(world, t, 0.0f, 0))
			.Append(Engine::Tween::Scale(world, t, 1.1f, 0.2f))
			.Append(Engine::Tween::Scale(world, t, 1.0f, 0.1f))
			.AppendCallback([] {})
			.Complete();
	}
	state.counters["allocs/sequence"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(TweenSequenceLife);
