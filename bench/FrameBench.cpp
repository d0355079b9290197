// One frame of a scene shaped like a five-runner match at its busiest.
#include "AllocationCounter.h"

#include "engine/CircleCollider.h"
#include "engine/Component.h"
#include "engine/ContactSystem.h"
#include "engine/Tween.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
enum Layer { Runners = 1, Zones = 2, Projectiles = 3, Scenery = 4 };

// Spins its object about the planet's centre like a travelling projectile.
class Orbiter : public Engine::Component {
public:
	float speed = 90;
	int frames = 0;
	bool never = false;

	Engine::Routine EveryFrame()
	{
		for (;;) {
			++frames;
			co_await Engine::NextFrame{};
		}
	}
	Engine::Routine EveryEndOfFrame()
	{
		for (;;)
			co_await Engine::EndOfFrame{};
	}
	Engine::Routine Waiting()
	{
		co_await Engine::WaitUntil([this] { return never; });
	}

protected:
	void Update() override { GetTransform().Rotate({0, 0, speed * GetWorld().GetTime().deltaTime}); }
};

// Builds 60 objects, 40 colliders (200 candidate pairs by layer), 100 waiting routines, 150 running tweens.
void BuildMatchScene(Engine::World &world)
{
	auto &contacts = world.Contacts();
	for (int a = 0; a < Engine::ContactSystem::LayerCount; ++a)
		for (int b = 0; b < Engine::ContactSystem::LayerCount; ++b)
			contacts.SetLayersTouch(a, b, false);
	contacts.SetLayersTouch(Runners, Projectiles, true);
	contacts.SetLayersTouch(Zones, Projectiles, true);

	Engine::Object &planet = world.CreateObject("Planet");
	auto &spinner = planet.AddComponent<Orbiter>();
	int routines = 0;
	auto addRoutine = [&](Orbiter &o) {
		switch (routines++ % 4) {
		case 0:
		case 1: o.StartRoutine(o.EveryFrame()); break;
		case 2: o.StartRoutine(o.EveryEndOfFrame()); break;
		default: o.StartRoutine(o.Waiting()); break;
		}
	};
	auto collider = [](Engine::Object &o, int layer, float radius) {
		o.SetLayer(layer);
		o.AddComponent<Engine::CircleCollider>().radius = radius;
	};
	// 5 runners with 4 zones each: 25 objects, 25 colliders.
	for (int r = 0; r < 5; ++r) {
		Engine::Object &runner = world.CreateObject("Runner", &planet);
		const float angle = static_cast<float>(r) * 72 * Engine::DegToRad;
		runner.GetTransform().SetLocalPosition({std::cos(angle) * 3, std::sin(angle) * 3, 0});
		collider(runner, Runners, 0.4f);
		for (int z = 0; z < 4; ++z) {
			Engine::Object &zone = world.CreateObject("Zone", &runner);
			zone.GetTransform().SetLocalPosition({0.5f * static_cast<float>(z), 0.3f, 0});
			collider(zone, Zones, 0.6f);
		}
	}
	// 8 projectiles riding the spin, 7 scenery colliders, the rest plain objects: 60 in all.
	for (int p = 0; p < 8; ++p) {
		Engine::Object &egg = world.CreateObject("Egg", &planet);
		const float angle = static_cast<float>(p) * 45 * Engine::DegToRad;
		egg.GetTransform().SetLocalPosition({std::cos(angle) * 3.1f, std::sin(angle) * 3.1f, 0});
		collider(egg, Projectiles, 0.3f);
		addRoutine(egg.AddComponent<Orbiter>());
	}
	for (int s = 0; s < 7; ++s)
		collider(world.CreateObject("Obstacle", &planet), Scenery, 0.5f);
	while (world.Objects().size() < 60)
		world.CreateObject("Decor", &planet);
	while (routines < 100)
		addRoutine(spinner);
	// Looping scale and move tweens spread over the objects, as badges, banners and pick-ups do.
	int tweens = 0;
	for (std::size_t i = 1; tweens < 150; i = i % (world.Objects().size() - 1) + 1, ++tweens) {
		Engine::Transform &t = world.Objects()[i]->GetTransform();
		auto tween = tweens % 2 ? Engine::Tween::Scale(world, t, 1.2f, 0.5f + 0.01f * static_cast<float>(tweens)) : Engine::Tween::LocalMoveY(world, t, 0.5f, 0.7f);
		tween.SetLoops(-1, Engine::LoopType::Yoyo);
	}
}
}  // namespace

static void MatchFrame(benchmark::State &state)
{
	Engine::World world;
	BuildMatchScene(world);
	// Warm up until every buffer has reached its working size.
	for (int i = 0; i < 600; ++i)
		world.Step(1.0f / 60);
	const auto allocationsBefore = Bench::AllocationCount();
	for (auto _ : state)
		world.Step(1.0f / 60);
	state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
	state.counters["contacts"] = world.Contacts().ContactCount();
}
BENCHMARK(MatchFrame);

BENCHMARK_MAIN();
