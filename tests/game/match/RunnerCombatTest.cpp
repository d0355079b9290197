/*
 * Puts runners and hazards in contact in a match of five and checks the outcome: who dies, what is
 * left behind, what gets reported, and how shields, blinking, the drop queue and the player's
 * progression respond. The usual path is Armed for a runner, a step so it starts, then HitWith,
 * which waits for the hazard's collider. Since a hit may destroy either side, tests hold handles
 * or copy names and ids beforehand. The last test swaps the match for the endless controller.
 */
#include "RunnerFixture.h"

#include "engine/TweenManager.h"

#include <limits>

using namespace RunnerTest;

namespace {

class RunnerCombat : public MatchFixture {
protected:
	BareMatch *match = nullptr;

	void SetUp() override
	{
		Data().isTimelineFinished = true;
		match = &MakeMatch(5);
	}
	// A runner with its grave, pick-up and effect templates.
	PlayerController &Armed(bool bot, float degrees = 0)
	{
		// Each template has its own name so that Count can tell the leftovers apart. They make
		// plain objects without collider or controller, so a grave or pick-up left here cannot
		// affect another runner.
		PlayerController &pc = MakeRunner(bot, degrees);
		pc.Grave = Marker("Grave");
		pc.shield = Marker("PickUp");
		pc.FxDeath = Marker("Splat");
		pc.shieldDestroyFX = Marker("ShieldBreak");
		return pc;
	}
	// A hazard on the runner's ground position, stepped until its collider is awake and touching.
	Engine::Handle<ProjectileController> HitWith(PlayerController &runner, ProjectileType type, const std::string &tag = "Untagged", PlayerController *owner = nullptr)
	{
		ProjectileController &p = MakeHazard(type, runner.GetTransform().Position(), tag);
		p.ownerName = owner ? owner->playerName : "Planet";
		if (owner)
			p.owner = owner->GetObject();
		// Taken before stepping, as the hit may destroy the hazard; the returned handle is then
		// false. The runner may be gone too, so callers expecting a death need their own handle.
		Engine::Handle<ProjectileController> handle(p);
		StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
		return handle;
	}
	static bool Alive(const PlayerController &pc) { return !pc.GetObject().IsDestroyed(); }
};

}  // namespace

TEST_F(RunnerCombat, OwnProjectilesHurtOnlyWithOwnDamageOn)
{
	for (bool ownDamage : {false, true}) {
		Data().enableOwnDamage = ownDamage;
		// The two bots stand a quarter turn apart, since the first egg survives and would
		// otherwise still lie under the second bot.
		PlayerController &bot = Armed(true, ownDamage ? 90 : 0);
		Step();
		Engine::Handle<PlayerController> handle(bot);
		const auto identity = std::make_pair(bot.playerId, bot.playerName);
		Engine::Handle<ProjectileController> egg = HitWith(bot, ProjectileType::Egg, "Untagged", &bot);
		EXPECT_EQ(static_cast<bool>(handle), !ownDamage) << "own damage " << ownDamage;
		if (ownDamage) {
			ASSERT_EQ(match->reports.size(), 1u);
			EXPECT_EQ(match->reports[0], identity) << "its own name as the killer";
		} else {
			EXPECT_TRUE(static_cast<bool>(egg)) << "the egg passes through";
		}
	}
}

TEST_F(RunnerCombat, ADeathLeavesAGraveAPickUpAndAnEffectAndIsReportedOnce)
{
	PlayerController &killer = Armed(false);
	PlayerController &victim = Armed(true, 90);
	Step();
	const Engine::Vec3 slot = victim.GetTransform().Parent()->Position();
	const int victimId = victim.playerId;
	// Two lethal contacts in one frame: the runner dies once.
	MakeHazard(ProjectileType::Egg, victim.GetTransform().Position(), "Untagged").ownerName = "Me";
	// The victim's body is centred at (-10.5, 0) with radius 0.5. This rocket at (-10.3, 0.5) lies
	// about 0.54 away, inside the summed radii of 0.9, so it touches in the same frame as the egg.
	ProjectileController &second = MakeHazard(ProjectileType::Rocket, victim.GetTransform().Position() + Engine::Vec3{-0.3f, 0.5f, 0});
	second.ownerName = "Me";
	second.owner = killer.GetObject();
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	EXPECT_EQ(Count("Bot"), 0);
	EXPECT_EQ(Count("Grave"), 1);
	EXPECT_EQ(Count("PickUp"), 1);
	ASSERT_EQ(match->reports.size(), 1u);
	EXPECT_EQ(match->reports[0].first, victimId);
	const Engine::Object *grave = Find("Grave");
	EXPECT_EQ(grave->Parent(), centre.planet) << "the grave turns away with the planet";
	EXPECT_NEAR((grave->GetTransform().Position() - slot).Length(), 0, 1e-4);
	const Engine::Object *pickUp = Find("PickUp");
	EXPECT_NEAR((pickUp->GetTransform().Position() - Engine::Vec3{-13.6f, 0, 0}).Length(), 0, 1e-3) << "3.6 above the slot";
	EXPECT_EQ(Count("Splat"), 1);
	StepSeconds(3);
	EXPECT_EQ(Count("Splat"), 0);
}

TEST_F(RunnerCombat, OnlyThePlayersProjectilesCountAsItsKills)
{
	PlayerController &player = Armed(false);
	PlayerController &other = Armed(true, 60);
	PlayerController &a = Armed(true, 120);
	PlayerController &b = Armed(true, 180);
	Step();
	HitWith(a, ProjectileType::Egg, "Untagged", &other);
	EXPECT_EQ(match->currentKills, 0);
	HitWith(b, ProjectileType::Egg, "Untagged", &player);
	EXPECT_EQ(match->currentKills, 1);

	// The player's last egg still counts once the player is out.
	PlayerController &c = Armed(true, 240);
	Step();
	const Engine::Handle<Engine::Object> playerObject(player.GetObject());
	const std::string playerName = player.playerName;
	HitWith(player, ProjectileType::Egg, "Untagged", &other);
	ASSERT_FALSE(playerObject) << "the player's runner is gone";
	Engine::Handle<PlayerController> last(c);
	// HitWith reads the name from a live owner, so the egg is built by hand here. Its owner handle
	// is already empty, which leaves ownerName as the only link to the player.
	ProjectileController &egg = MakeHazard(ProjectileType::Egg, c.GetTransform().Position(), "Untagged");
	egg.ownerName = playerName;
	egg.owner = playerObject;
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	ASSERT_FALSE(last) << "the bot is hit";
	EXPECT_EQ(match->currentKills, 2);
}

TEST_F(RunnerCombat, TheShieldIsTakenLostAndLeftForOthers)
{
	PlayerController &runner = Armed(false);
	Step();
	Engine::Handle<ProjectileController> first = HitWith(runner, ProjectileType::Shield, "shield");
	EXPECT_TRUE(runner.isShield);
	// Tests the parent because MakeRunner puts the visual under an inactive holder, and the holder
	// is what gets switched on.
	EXPECT_TRUE(runner.shieldFX->Parent()->ActiveSelf());
	EXPECT_FALSE(static_cast<bool>(first)) << "the pick-up is taken";

	// A second pick-up stays for the next runner.
	Engine::Handle<ProjectileController> spare = HitWith(runner, ProjectileType::Shield, "shield");
	StepSeconds(0.1);
	EXPECT_TRUE(static_cast<bool>(spare));

	// A hit breaks the shield and takes the egg with it; the spare pick-up, still under the runner,
	// is taken at once.
	Engine::Handle<ProjectileController> egg = HitWith(runner, ProjectileType::Egg);
	EXPECT_TRUE(Alive(runner));
	EXPECT_FALSE(static_cast<bool>(egg));
	EXPECT_EQ(Count("ShieldBreak"), 1);
	EXPECT_TRUE(runner.isBlinking);
	// The runner is blinking as this frame begins, which does not keep it from taking a pick-up.
	Step();
	EXPECT_TRUE(runner.isShield) << "re-shielded from the pick-up it stands in";
	EXPECT_FALSE(static_cast<bool>(spare));
}

TEST_F(RunnerCombat, ObstaclesStayWhenTheyBreakAShield)
{
	PlayerController &runner = Armed(true);
	Step();
	runner.ActivateShield(true);
	ProjectileController &obstacle = MakeHazard(ProjectileType::Obstacle, runner.GetTransform().Position());
	obstacle.undestructable = true;
	Engine::Handle<ProjectileController> kept(obstacle);
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	EXPECT_FALSE(runner.isShield);
	EXPECT_TRUE(Alive(runner));
	EXPECT_TRUE(static_cast<bool>(kept));
}

TEST_F(RunnerCombat, BlinkingProtectsForASecondExceptFromBombs)
{
	struct Case {
		const char *tag;
		double after;
		bool survives;
	};
	// HitWith needs about a third of a second before contact, so the first two rows fall inside
	// the one-second blink, while 1.1 s waits it out. A wait of zero steps no frame at all.
	const Case cases[] = {{"Untagged", 0, true}, {"bomb", 0, false}, {"Untagged", 1.1, false}};
	float degrees = 0;
	for (const Case &c : cases) {
		// The player's runner, which never jumps by itself (a bot might jump clear of the hazard).
		PlayerController &runner = Armed(false, degrees += 40);
		Step();
		runner.ActivateShield(true);
		runner.DisableShield(true, false);
		EXPECT_TRUE(runner.isBlinking);
		StepSeconds(c.after);
		Engine::Handle<PlayerController> handle(runner);
		HitWith(runner, ProjectileType::Endless, c.tag);
		EXPECT_EQ(static_cast<bool>(handle), c.survives) << c.tag << " after " << c.after;
	}
}

TEST_F(RunnerCombat, BlinkingAlternatesTenStepsAndEndsOpaque)
{
	PlayerController &runner = Armed(true);
	Step();
	Engine::SpriteRenderer &sprite = *runner.GetObject().GetComponent<Engine::SpriteRenderer>();
	runner.DisableShield(true, false);
	// No frame is taken off here, as blinking starts at the direct call to DisableShield and not
	// in a step.
	const double started = world.GetTime().time;
	std::vector<float> alphas;
	for (int k = 0; k < 10; ++k) {
		// Samples 0.05 s into each step, so the alpha is read between changes: 0.3 on even steps,
		// 1 on odd ones.
		StepSeconds(started + k * PlayerController::blinkTime + 0.05 - world.GetTime().time);
		alphas.push_back(sprite.color.a);
	}
	for (int k = 0; k < 10; ++k)
		EXPECT_NEAR(alphas[static_cast<std::size_t>(k)], k % 2 == 0 ? 0.3f : 1.0f, 1e-3) << "step " << k;
	StepSeconds(started + 1.0 + 2 * frame - world.GetTime().time);
	EXPECT_FALSE(runner.isBlinking);
	EXPECT_EQ(sprite.color.a, 1);
}

TEST_F(RunnerCombat, AfterThreeDeathsOnlyBombsHurt)
{
	PlayerController &runner = Armed(true);
	Step();
	// Filled in directly, so that four of the five runners count as recorded without having to be
	// killed first.
	match->winnerIds = {1, 2, 3, 4};
	Engine::Handle<PlayerController> handle(runner);
	HitWith(runner, ProjectileType::Egg);
	EXPECT_TRUE(static_cast<bool>(handle));
	HitWith(runner, ProjectileType::Endless, "bomb");
	EXPECT_FALSE(static_cast<bool>(handle));
}

TEST_F(RunnerCombat, TheProjectileQueueKeepsTheLastDropsWithTheDelta)
{
	struct Case {
		int delta;
		std::size_t kept;
		// Equals 1 + delta held between 0 and 1 + MaxProjectilesDelta; kept is the smaller of this
		// and the five drops made.
		int capacity;
	};
	float degrees = 0;
	// Own drops stay harmless here: the planet does not turn them away from the runner.
	Data().enableOwnDamage = false;
	// A delta that would take the capacity below none, or past what a match holds, is held within it.
	const int most = std::numeric_limits<int>::max();
	for (const Case c : {Case{0, 1, 1}, Case{2, 3, 3}, Case{-1, 0, 0}, Case{-2, 0, 0}, Case{std::numeric_limits<int>::min(), 0, 0},
			 Case{most, 5, 1 + Game::DataController::MaxProjectilesDelta}}) {
		Data().projectilesDelta = c.delta;
		PlayerController &runner = Armed(false, degrees += 60);
		runner.AbilityProjectile = HazardTemplate(ProjectileType::Shit);
		Step();
		EXPECT_EQ(runner.maxProjectiles, c.capacity);
		std::vector<Engine::Handle<Engine::Object>> drops;
		for (int i = 0; i < 5; ++i) {
			runner.StartRoutine(runner.Jump());
			// With capacity 0 the queue is empty right after the jump, so an empty handle is
			// stored and counts as a lost drop.
			drops.push_back(runner.existingProjectiles.empty() ? Engine::Handle<Engine::Object>() : runner.existingProjectiles.back());
			ASSERT_TRUE(StepUntil([&] { return runner.jumpCount == 0; }));
		}
		std::size_t alive = 0;
		for (std::size_t i = 0; i < drops.size(); ++i) {
			alive += static_cast<bool>(drops[i]);
			// Only the newest drops survive: with 3 kept out of 5, i + 3 >= 5 holds for drops 2, 3
			// and 4, while 0 and 1 must be gone.
			EXPECT_EQ(static_cast<bool>(drops[i]), i + c.kept >= drops.size()) << "delta " << c.delta << " drop " << i;
		}
		EXPECT_EQ(alive, c.kept);
		world.Destroy(runner.GetObject());
		Step();
	}
}

TEST_F(RunnerCombat, ThePlayersPlaceMovesItsProgression)
{
	struct Case {
		int place;
		float from, to;
	};
	Data().SetProgression(2);
	float degrees = 0;
	// Progression carries over, so each row starts where the last one ended. Third place adds
	// 0.25, second adds 0.5, fourth and fifth add nothing.
	for (const Case c : {Case{3, 2, 2.25f}, Case{2, 2.25f, 2.75f}, Case{5, 2.75f, 2.75f}, Case{4, 2.75f, 2.75f}}) {
		// Clears what the previous round's death left behind. The id is set back to 0 below, since
		// MakeRunner counts upwards with each runner made.
		match->playerList.clear();
		match->winnerIds.clear();
		PlayerController &player = Armed(false, degrees += 30);
		player.playerId = 0;
		Step();
		Data().realPlayerPlace = c.place;
		ASSERT_FLOAT_EQ(Data().Progression(), c.from);
		HitWith(player, ProjectileType::Egg);
		EXPECT_FLOAT_EQ(Data().Progression(), c.to) << "place " << c.place;
	}
}

TEST_F(RunnerCombat, TheWinnerIsUntouchableCrownedAndBanksTheWin)
{
	PlayerController &player = Armed(false);
	player.crown = Marker("Crown");
	Step();
	const float before = Data().Progression();
	player.ActivateCrown();
	// With the collider off no contact can occur, which is why even the bomb below, deadly to a
	// blinking runner, leaves the winner alive.
	EXPECT_FALSE(player.GetObject().GetComponent<Engine::CircleCollider>()->Enabled());
	EXPECT_TRUE(player.isVictory);
	EXPECT_FLOAT_EQ(Data().Progression(), before + 1);
	EXPECT_EQ(Count("ShieldBreak"), 0) << "no shield, no break effect";
	StepSeconds(PlayerController::CrownDelay - 0.05);
	EXPECT_EQ(Count("Crown"), 0);
	StepSeconds(0.1);
	ASSERT_EQ(Count("Crown"), 1);
	EXPECT_EQ(Find("Crown")->Parent(), &player.GetObject());
	HitWith(player, ProjectileType::Endless, "bomb");
	EXPECT_TRUE(Alive(player));
}

namespace {
// Separate from RunnerCombat because that SetUp creates a PvE match each time, and the endless
// death has to happen without one.
class RunnerEndless : public MatchFixture {};
}  // namespace

TEST_F(RunnerEndless, ADeathOnTheEndlessPlanetLeavesAGraveAndReportsNothing)
{
	MakeEndless();
	Data().isTimelineFinished = true;
	PlayerController &runner = MakeRunner(false);
	runner.Grave = Marker("Grave");
	runner.shield = Marker("PickUp");
	runner.FxDeath = Marker("Splat");
	Step();
	// With no PvE match there is nothing to take the report, yet the grave and the effect must
	// still appear.
	EXPECT_FALSE(runner.gameController);
	const float progression = Data().Progression();
	MakeHazard(ProjectileType::Endless, runner.GetTransform().Position(), "bomb");
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	EXPECT_EQ(Count("Runner"), 0);
	EXPECT_EQ(Count("Grave"), 1);
	EXPECT_EQ(Find("Grave")->Parent(), centre.planet);
	EXPECT_EQ(Count("Splat"), 1);
	EXPECT_EQ(Count("PickUp"), 0) << "nobody is left to take it";
	EXPECT_FLOAT_EQ(Data().Progression(), progression);
}
