// The endless mode: the trap routine, bombs and traps, the flags of a fresh match and the end of the match.
#include "tests/game/GameWorld.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "game/match/EnemyController.h"
#include "game/match/ProjectileController.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::EndlessController;
using GameTest::GameWorld;

// Two ways to a match: MakeEndless wires a controller by hand, so a test chooses the trap kinds,
// while LoadGame brings up the game's own scene, with the controller then reached through
// Instance().
class EndlessControllerTest : public GameWorld {
protected:
	// Set by MakeEndless only; tests that go through LoadGame leave all three null.
	Engine::Object *planet = nullptr;
	Engine::Object *back = nullptr;
	Engine::Object *backFast = nullptr;

	// An endless controller of its own (no controls tip, no stand-in for it) with the given trap kinds.
	EndlessController &MakeEndless(const std::vector<std::string> &traps)
	{
		// Each call adds a whole new set of objects and points planet, back and backFast at it, so
		// an earlier set has to be cleared away first.
		Engine::Object &holder = world.CreateObject("Endless");
		auto &endless = holder.AddComponent<EndlessController>();
		planet = &world.CreateObject("planetPosition");
		back = &world.CreateObject("backRotationPosition");
		backFast = &world.CreateObject("backRotationPositionFast");
		endless.planetPosition = planet->GetTransform();
		endless.rocketPosition = world.CreateObject("rocketPosition").GetTransform();
		endless.backRotationPosition = back->GetTransform();
		endless.backRotationPositionFast = backFast->GetTransform();
		endless.planetArray.push_back(world.GetResources().FindTemplate("Planet_0"));
		Engine::Object &slot = world.CreateObject("Slot");
		// The runner's root hangs from this slot at y = 5, which puts it 55 units from the trap
		// spawn at y = -50.
		slot.GetTransform().SetPosition({0, 5, 0});
		endless.mainPlayerTransform = world.CreateObject("PlayerRoot", &slot).GetTransform();
		// Far out, so that nothing spawned there comes near the runner.
		Engine::Object &spawn = world.CreateObject("Spawn");
		spawn.GetTransform().SetPosition({0, -50, 0});
		endless.trapSpawn.push_back(spawn.GetTransform());
		for (const std::string &name : traps)
			endless.trap.push_back(world.GetResources().FindTemplate(name));
		return endless;
	}

	// The traps and bombs now in the world, by creation serial.
	std::set<std::uint64_t> Traps() const
	{
		// Serials rather than pointers, so a snapshot can still be compared once its objects are
		// gone.
		std::set<std::uint64_t> found;
		for (const auto &object : world.Objects())
			if (!object->IsDestroyed() && (object->CompareTag("Enemy") || object->CompareTag("bomb")) && object->GetComponent<Game::ProjectileController>())
				found.insert(object->Serial());
		return found;
	}
};

TEST_F(EndlessControllerTest, EndlessTrapsComeEveryThreeSecondsOnceTheWorldMoves)
{
	EndlessController &endless = MakeEndless({"Trap_Jumper"});
	world.Step(Frame);
	ASSERT_TRUE(endless.player);
	EXPECT_FALSE(Data().canCreateProjectile);
	// With the timeline unfinished, four seconds must bring neither a trap nor any turn of the
	// planet.
	Run(4);
	EXPECT_TRUE(Traps().empty());
	EXPECT_EQ(planet->GetTransform().LocalEulerAngles().z, 0);

	Data().isTimelineFinished = true;
	std::vector<double> spawned;
	std::set<std::uint64_t> seen;
	// The 9.5 s window fits spawns at about 0, 3, 6 and 9 s. A count of four therefore also proves
	// that the first trap comes at once and not after a first wait.
	while (world.GetTime().time < 4 + 9.5) {
		world.Step(Frame);
		// A serial is new to the set only once, so each trap is timed at the frame it first shows
		// up.
		for (std::uint64_t serial : Traps())
			if (seen.insert(serial).second)
				spawned.push_back(world.GetTime().time);
	}
	ASSERT_EQ(spawned.size(), 4u);
	// Accepts gaps from 3 s to 3 s plus two frames, as a wait can only end on a frame.
	for (std::size_t k = 1; k < spawned.size(); ++k)
		EXPECT_NEAR(spawned[k] - spawned[k - 1], 3.0 + Frame, Frame + 1e-6) << k;
	// Moving traps go against the planet's turning.
	for (const auto &object : world.Objects()) {
		if (object->CompareTag("Enemy") && object->GetComponent<Game::EnemyController>()) {
			EXPECT_TRUE(object->Parent() == back || object->Parent() == backFast);
		}
	}
	EXPECT_GT(planet->GetTransform().LocalEulerAngles().z, 0);
}

TEST_F(EndlessControllerTest, EndlessBombsAreGoneAfterSevenSecondsTrapsStay)
{
	for (const char *kind : {"Bomb", "Trap_Runner"}) {
		SCOPED_TRACE(kind);
		EndlessController &endless = MakeEndless({kind});
		// Set before the first step, so that the first trap is already there after one frame.
		Data().isTimelineFinished = true;
		world.Step(Frame);
		const std::set<std::uint64_t> first = Traps();
		ASSERT_EQ(first.size(), 1u);
		const bool bomb = std::string(kind) == "Bomb";
		// More traps spawn during this run, so the checks follow the first serial and not the
		// count.
		Run(6.9);
		EXPECT_TRUE(Traps().count(*first.begin()));
		// Steps over the seven-second mark, from about 6.9 s to 7.1 s.
		Run(0.2);
		EXPECT_EQ(Traps().count(*first.begin()), bomb ? 0u : 1u);
		// The second kind needs an empty world, or the first round's traps would break the count
		// of one.
		world.Destroy(endless.GetObject());
		world.DestroySceneObjects();
	}
}

TEST_F(EndlessControllerTest, EndlessStartsWithTheFlagsOfAFreshMatchAfterADecidedOne)
{
	// What a decided match against bots leaves behind.
	Data().isGameFinished = true;
	Data().isTimelineFinished = true;
	Data().realPlayerPlace = 3;
	Data().currentMode = Game::GameMode::Endless;
	LoadGame();
	EXPECT_FALSE(Data().isGameFinished);
	// Unlike the other two flags this one must stay true: a tap is ignored until the timeline is
	// finished.
	EXPECT_TRUE(Data().isTimelineFinished);
	EXPECT_EQ(Data().realPlayerPlace, 1);
	EndlessController &endless = *EndlessController::Instance();
	Run(0.1);
	// The jump shows that the reset flags really let input through, as a decided match ignores
	// taps.
	world.GetInput().QueuePress({540, 700});
	Run(0.2);
	EXPECT_GT(endless.player->GetTransform().LocalPosition().y, 1.0f);
}

TEST_F(EndlessControllerTest, EndlessDeathLeavesAGraveAndGoesBackToTheLobbyAfterTwoSecondsAndTheFade)
{
	bool lobby = false;
	world.Scenes().Register("Lobby", [&lobby](Engine::World &) { lobby = true; });
	Data().currentMode = Game::GameMode::Endless;
	LoadGame();
	EndlessController &endless = *EndlessController::Instance();
	// A plain reference, valid only until the bomb kills the runner; after that the test asks
	// endless.player instead.
	Engine::Object &runner = *endless.player;
	Run(1.0);
	// A bomb lands right on the runner.
	world.Instantiate(*world.GetResources().FindTemplate("Bomb"), runner.GetTransform().Position(), Engine::Quat::Identity());
	Run(0.5);
	ASSERT_FALSE(endless.player);
	EXPECT_TRUE(endless.IsOver());
	// The clock stops at the death: 1.0 s of running plus about 0.3 s until the bomb strikes,
	// although 1.5 s have been run by now.
	EXPECT_NEAR(endless.SurvivedSeconds(), 1.3, 0.1);
	EXPECT_EQ(Game::ControllerPvE::Instance(), nullptr);
	// Counts only graves parented to the planet, so one left elsewhere fails the test too.
	int graves = 0;
	for (const auto &object : world.Objects())
		if (auto *p = object->GetComponent<Game::ProjectileController>(); p && p->type == Game::ProjectileController::Type::Grave)
			graves += object->Parent() == &endless.planetPosition->GetObject();
	EXPECT_EQ(graves, 1);
	// Two seconds, then the one-second fade of every scene change.
	Run(2.8);
	// The two checks stand 3.3 s and 3.6 s after the bomb was placed, on either side of the scene
	// change.
	EXPECT_FALSE(lobby);
	Run(0.3);
	EXPECT_TRUE(lobby);
}

}  // namespace
