// The interface at the size of a busy window: hit tests, the layout and the draw list.
#include "AllocationCounter.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "platform/headless/HeadlessRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Makes a child object of parent with a RectTransform of the given size at the given anchored
// position, and returns the rect so that callers can hang components on its object.
Engine::RectTransform &Node(Engine::World &world, const std::string &name, Engine::Object &parent, Engine::Vec2 at, Engine::Vec2 size)
{
	auto &rect = world.CreateObject(name, &parent).AddComponent<Engine::RectTransform>();
	rect.sizeDelta = size;
	rect.SetAnchoredPosition(at);
	return rect;
}

// 300 widgets: a backdrop, a window with a title, a scoreboard-like list of rows (avatar, name, score,
// button), a grid of flag cells, and a few texts; roughly how deep and wide the game's windows are.
int BuildScreen(Engine::World &world)
{
	// Counts images and texts, not objects: backdrop, window and title make 3, the 30 rows of 5
	// bring it to 153, the flag cells to 296 and the captions to 300. The list and grid nodes
	// carry neither and stay uncounted.
	int widgets = 0;
	Engine::Object &canvasObject = world.CreateObject("Canvas");
	canvasObject.AddComponent<Engine::Canvas>();
	auto image = [&](Engine::RectTransform &rect, const char *sprite) -> Engine::Image & {
		++widgets;
		auto &i = rect.GetObject().AddComponent<Engine::Image>();
		i.sprite = sprite;
		return i;
	};
	auto text = [&](Engine::RectTransform &rect, const char *content) -> Engine::Text & {
		++widgets;
		auto &t = rect.GetObject().AddComponent<Engine::Text>();
		t.text = content;
		// Leaves texts out of hit tests, so that a label does not cover the row image behind it.
		t.raycastTarget = false;
		return t;
	};
	Engine::RectTransform &backdrop = Node(world, "Backdrop", canvasObject, {0, 0}, {0, 0});
	backdrop.Stretch();
	image(backdrop, "").color = {0, 0, 0, 0.85f};
	Engine::RectTransform &window = Node(world, "Window", canvasObject, {0, 0}, {1000, 1700});
	window.GetObject().AddComponent<Engine::CanvasGroup>();
	image(window, "window_back");
	text(Node(world, "Title", window.GetObject(), {0, 780}, {800, 100}), "Settings");

	// The height of 0 is left to fitHeight: 30 rows of 60 with 29 gaps of 8 come to 2032, more
	// than the window's 1700.
	Engine::RectTransform &list = Node(world, "List", window.GetObject(), {0, 300}, {900, 0});
	auto &vertical = list.GetObject().AddComponent<Engine::VerticalLayout>();
	vertical.spacing = 8;
	vertical.fitHeight = true;
	for (int r = 0; r < 30; ++r) {
		Engine::RectTransform &row = Node(world, "Row", list.GetObject(), {0, 0}, {0, 60});
		image(row, "row_back");
		image(Node(world, "Avatar", row.GetObject(), {-400, 0}, {56, 56}), "avatar");
		text(Node(world, "Name", row.GetObject(), {-100, 0}, {400, 56}), "Player name");
		text(Node(world, "Score", row.GetObject(), {250, 0}, {150, 56}), "12345");
		Engine::RectTransform &button = Node(world, "Button", row.GetObject(), {400, 0}, {80, 56});
		image(button, "button").GetObject().AddComponent<Engine::Button>();
	}
	Engine::RectTransform &grid = Node(world, "Flags", window.GetObject(), {0, -500}, {900, 600});
	auto &cells = grid.GetObject().AddComponent<Engine::GridLayout>();
	// Ten cells of 80 with nine gaps of 10 take 890 of the grid's 900 units of width.
	cells.cellSize = {80, 60};
	cells.spacing = {10, 10};
	// Fills up to a total, not to a number of cells: from 153 this makes 143 cells, and a widget
	// added above means one cell fewer.
	while (widgets < 296) {
		Engine::RectTransform &cell = Node(world, "Flag", grid.GetObject(), {0, 0}, {80, 60});
		image(cell, "flag").GetObject().AddComponent<Engine::Button>();
	}
	// The position is worked out before text() raises widgets, so the four captions sit at -800,
	// -760, -720 and -680.
	while (widgets < 300)
		text(Node(world, "Caption", window.GetObject(), {0, -800 + 40.0f * static_cast<float>(widgets - 296)}, {600, 40}), "Tap a flag");
	return widgets;
}

}  // namespace

// Times one Raycast per iteration and takes the points in turn, so the result is a mean over
// different places of the screen.
static void UiHitTest(benchmark::State &state)
{
	Engine::World world;
	const int widgets = BuildScreen(world);
	// One frame runs before anything is measured, so its work does not count towards the hits.
	world.Step(1.0f / 60);
	Engine::EventSystem &events = world.GetEventSystem();
	const Engine::Vec2 points[] = {{540, 960}, {950, 1500}, {100, 100}, {540, 300}, {1070, 1910}};
	std::size_t i = 0;
	// Taken after the set-up, so that the allocations of building the screen stay out of the
	// difference.
	const auto allocationsBefore = Bench::AllocationCount();
	for (auto _ : state) {
		benchmark::DoNotOptimize(events.Raycast(points[i]));
		i = (i + 1) % std::size(points);
	}
	state.counters["allocs/hit"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
	state.counters["widgets"] = widgets;
}
BENCHMARK(UiHitTest);

static void UiLayoutAndDrawList(benchmark::State &state)
{
	Engine::World world;
	const int widgets = BuildScreen(world);
	// The first build runs uncounted, so what only it allocates does not show in the mean per
	// frame.
	world.BuildDrawList();
	const auto allocationsBefore = Bench::AllocationCount();
	// Building the list lays every canvas out first.
	for (auto _ : state)
		benchmark::DoNotOptimize(&world.BuildDrawList());
	state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
	state.counters["widgets"] = widgets;
	// The size of the list as the last build left it.
	state.counters["items"] = static_cast<double>(world.GetDrawList().Size());
}
BENCHMARK(UiLayoutAndDrawList);

// A whole frame of that screen with a renderer attached and nothing changing.
static void UiStillFrame(benchmark::State &state)
{
	Engine::World world;
	BuildScreen(world);
	world.AttachRenderer(std::make_unique<Platform::HeadlessRenderer>());
	// Ten uncounted frames take the work that only the first frames after attaching do.
	for (int i = 0; i < 10; ++i)
		world.Step(1.0f / 60);
	const auto allocationsBefore = Bench::AllocationCount();
	for (auto _ : state)
		world.Step(1.0f / 60);
	state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(UiStillFrame);
