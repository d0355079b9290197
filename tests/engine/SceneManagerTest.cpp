/*
 * Registers two small scenes and checks when loading swaps their objects. LoadNow builds a scene
 * at once, whereas Load, Reload and LoadAsync take effect in a later step of the world. Objects
 * marked to survive keep their routines across the swap, and unknown names change nothing but the
 * log.
 */
#include "Recorder.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using Engine::Object;
using Engine::World;

namespace {
class Ticker : public Engine::Component {
public:
	// Goes up once inside StartRoutine and once more each time a frame resumes the routine.
	int ticks = 0;
	Engine::Routine Count()
	{
		for (;;) {
			++ticks;
			co_await Engine::NextFrame{};
		}
	}
};

struct SceneManagerTest : ::testing::Test {
	World world;
	int lobbyBuilds = 0;
	SceneManagerTest()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		// The builder captures the fixture to count its runs; every test gets a new fixture, so
		// the count starts at 0.
		world.Scenes().Register("Lobby", [this](World &w) {
			++lobbyBuilds;
			w.CreateObject("LobbyThing");
		});
		world.Scenes().Register("Game", [](World &w) { w.CreateObject("GameThing"); });
	}
	bool Has(const char *name)
	{
		for (const auto &o : world.Objects())
			if (o->Name() == name)
				return true;
		return false;
	}
};
}  // namespace

TEST_F(SceneManagerTest, LoadDestroysWhatDoesNotSurviveWhileSurvivorsRoutinesGoOn)
{
	world.Scenes().LoadNow("Lobby");
	Object &keeper = world.CreateObject("Keeper");
	keeper.DontDestroyOnLoad();
	auto &ticker = keeper.AddComponent<Ticker>();
	ticker.StartRoutine(ticker.Count());
	world.Step(0.1f);

	world.Scenes().Load("Game");
	// Load has only made a request so far; the old scene stays until the next step.
	EXPECT_TRUE(Has("LobbyThing"));
	world.Step(0.1f);
	EXPECT_FALSE(Has("LobbyThing"));
	EXPECT_TRUE(Has("GameThing"));
	EXPECT_TRUE(Has("Keeper"));
	// One tick at the start and one in each of two steps: the load neither skipped nor restarted
	// the routine.
	EXPECT_EQ(ticker.ticks, 3);
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
}

TEST_F(SceneManagerTest, ReloadBuildsTheActiveSceneAgain)
{
	world.Scenes().LoadNow("Lobby");
	world.Scenes().Reload();
	world.Step(0.1f);
	EXPECT_EQ(lobbyBuilds, 2);
	int things = 0;
	for (const auto &o : world.Objects())
		things += o->Name() == "LobbyThing";
	// Exactly one shows that the old object was destroyed and not merely joined by a second.
	EXPECT_EQ(things, 1);
}

TEST_F(SceneManagerTest, HeldLoadActivatesOnlyOnceAllowedAndReady)
{
	world.Scenes().LoadNow("Lobby");
	world.Scenes().SetLoadTime(0.5);
	auto load = world.Scenes().LoadAsync("Game");
	load->allowSceneActivation = false;
	// Ten steps make 1 second, twice the load time, so only the flag still holds the load back,
	// with progress resting at 0.9.
	for (int i = 0; i < 10; ++i)
		world.Step(0.1f);
	EXPECT_FALSE(load->isDone);
	EXPECT_FLOAT_EQ(load->progress, 0.9f);
	EXPECT_TRUE(Has("LobbyThing"));

	// Allowed before ready: waits for the load time.
	World w2;
	w2.Scenes().Register("Game", [](World &w) { w.CreateObject("GameThing"); });
	w2.Scenes().SetLoadTime(0.5);
	auto early = w2.Scenes().LoadAsync("Game");
	// 0.1 of the 0.5 seconds has passed, so this load is not ready although nothing holds it.
	w2.Step(0.1f);
	EXPECT_FALSE(early->isDone);

	// The load time is long over, so a single step is enough to swap the scenes.
	load->allowSceneActivation = true;
	world.Step(0.1f);
	EXPECT_TRUE(load->isDone);
	EXPECT_TRUE(Has("GameThing"));
	EXPECT_FALSE(Has("LobbyThing"));
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingChanges)
{
	world.Scenes().LoadNow("Lobby");
	world.Scenes().Load("Nowhere");
	// An unknown name gives a null handle, so callers must check before using it.
	EXPECT_EQ(world.Scenes().LoadAsync("Nowhere"), nullptr);
	world.Step(0.1f);
	EXPECT_TRUE(Has("LobbyThing"));
	// One error from Load and one from LoadAsync.
	EXPECT_EQ(world.GetLog().Count("Unknown scene: Nowhere", Engine::Log::Level::Error), 2);
}
