#include "RunnerFixture.h"
#include "engine/ContactSystem.h"
#include "engine/TweenManager.h"
#include "game/match/Layers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

using namespace RunnerTest;
using Game::BotType;
using Game::FlagChanger;

namespace {

class PlayerControllerCombat : public MatchFixture {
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
		Engine::Handle<ProjectileController> handle(p);
		StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
		return handle;
	}
	static bool Alive(const PlayerController &pc) { return !pc.GetObject().IsDestroyed(); }
};

}  // namespace

TEST_F(PlayerControllerCombat, OwnProjectilesHurtOnlyWithOwnDamageOn)
{
	for (bool ownDamage : {false, true}) {
		Data().enableOwnDamage = ownDamage;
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

TEST_F(PlayerControllerCombat, ADeathLeavesAGraveAPickUpAndAnEffectAndIsReportedOnce)
{
	PlayerController &killer = Armed(false);
	PlayerController &victim = Armed(true, 90);
	Step();
	const Engine::Vec3 slot = victim.GetTransform().Parent()->Position();
	const int victimId = victim.playerId;
	// Two lethal contacts in one frame: the runner dies once.
	MakeHazard(ProjectileType::Egg, victim.GetTransform().Position(), "Untagged").ownerName = "Me";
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

TEST_F(PlayerControllerCombat, OnlyThePlayersProjectilesCountAsItsKills)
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
	ProjectileController &egg = MakeHazard(ProjectileType::Egg, c.GetTransform().Position(), "Untagged");
	egg.ownerName = playerName;
	egg.owner = playerObject;
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	ASSERT_FALSE(last) << "the bot is hit";
	EXPECT_EQ(match->currentKills, 2);
}

TEST_F(PlayerControllerCombat, TheShieldIsTakenLostAndLeftForOthers)
{
	PlayerController &runner = Armed(false);
	Step();
	Engine::Handle<ProjectileController> first = HitWith(runner, ProjectileType::Shield, "shield");
	EXPECT_TRUE(runner.isShield);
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
	Step();
	EXPECT_TRUE(runner.isShield) << "re-shielded from the pick-up it stands in";
	EXPECT_FALSE(static_cast<bool>(spare));
}

TEST_F(PlayerControllerCombat, ObstaclesStayWhenTheyBreakAShield)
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

TEST_F(PlayerControllerCombat, BlinkingProtectsForASecondExceptFromBombs)
{
	struct Case {
		const char *tag;
		double after;
		bool survives;
	};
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

TEST_F(PlayerControllerCombat, BlinkingAlternatesTenStepsAndEndsOpaque)
{
	PlayerController &runner = Armed(true);
	Step();
	Engine::SpriteRenderer &sprite = *runner.GetObject().GetComponent<Engine::SpriteRenderer>();
	runner.DisableShield(true, false);
	const double started = world.GetTime().time;
	std::vector<float> alphas;
	for (int k = 0; k < 10; ++k) {
		StepSeconds(started + k * PlayerController::blinkTime + 0.05 - world.GetTime().time);
		alphas.push_back(sprite.color.a);
	}
	for (int k = 0; k < 10; ++k)
		EXPECT_NEAR(alphas[static_cast<std::size_t>(k)], k % 2 == 0 ? 0.3f : 1.0f, 1e-3) << "step " << k;
	StepSeconds(started + 1.0 + 2 * frame - world.GetTime().time);
	EXPECT_FALSE(runner.isBlinking);
	EXPECT_EQ(sprite.color.a, 1);
}

TEST_F(PlayerControllerCombat, AfterThreeDeathsOnlyBombsHurt)
{
	PlayerController &runner = Armed(true);
	Step();
	match->winnerIds = {1, 2, 3, 4};
	Engine::Handle<PlayerController> handle(runner);
	HitWith(runner, ProjectileType::Egg);
	EXPECT_TRUE(static_cast<bool>(handle));
	HitWith(runner, ProjectileType::Endless, "bomb");
	EXPECT_FALSE(static_cast<bool>(handle));
}

TEST_F(PlayerControllerCombat, TheProjectileQueueKeepsTheLastDropsWithTheDelta)
{
	struct Case {
		int delta;
		std::size_t kept;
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
			drops.push_back(runner.existingProjectiles.empty() ? Engine::Handle<Engine::Object>() : runner.existingProjectiles.back());
			ASSERT_TRUE(StepUntil([&] { return runner.jumpCount == 0; }));
		}
		std::size_t alive = 0;
		for (std::size_t i = 0; i < drops.size(); ++i) {
			alive += static_cast<bool>(drops[i]);
			EXPECT_EQ(static_cast<bool>(drops[i]), i + c.kept >= drops.size()) << "delta " << c.delta << " drop " << i;
		}
		EXPECT_EQ(alive, c.kept);
		world.Destroy(runner.GetObject());
		Step();
	}
}

TEST_F(PlayerControllerCombat, ThePlayersPlaceMovesItsProgression)
{
	struct Case {
		int place;
		float from, to;
	};
	Data().SetProgression(2);
	float degrees = 0;
	for (const Case c : {Case{3, 2, 2.25f}, Case{2, 2.25f, 2.75f}, Case{5, 2.75f, 2.75f}, Case{4, 2.75f, 2.75f}}) {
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

TEST_F(PlayerControllerCombat, TheWinnerIsUntouchableCrownedAndBanksTheWin)
{
	PlayerController &player = Armed(false);
	player.crown = Marker("Crown");
	Step();
	const float before = Data().Progression();
	player.ActivateCrown();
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
class PlayerControllerEndless : public MatchFixture {};
}  // namespace

TEST_F(PlayerControllerEndless, ADeathOnTheEndlessPlanetLeavesAGraveAndReportsNothing)
{
	MakeEndless();
	Data().isTimelineFinished = true;
	PlayerController &runner = MakeRunner(false);
	runner.Grave = Marker("Grave");
	runner.shield = Marker("PickUp");
	runner.FxDeath = Marker("Splat");
	Step();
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

namespace {

struct Figures {
	const char *name;
	float frameTime;
	float speed;
	// The continuous-time figures of the curves: top, glide landing, fast drop.
	double top, glide, drop;
	// Frame sums run up to a few frames ahead of the continuous curve.
	double tolerance;
};

void PrintTo(const Figures &f, std::ostream *out)
{
	*out << f.name;
}

class PlayerControllerMovement : public MatchFixture, public ::testing::WithParamInterface<Figures> {
protected:
	PlayerController *runner = nullptr;

	void SetUp() override
	{
		Data().isTimelineFinished = true;
		runner = &MakeRunner(false);
		Step();
	}
	double Now() const { return world.GetTime().time; }
	bool Landed() const { return Height(*runner) == 0 && runner->jumpCount == 0; }
	// Presses and steps until the top is reached; returns the seconds from the press frame on.
	double RiseToTop()
	{
		const double pressed = Now();
		Press();
		EXPECT_TRUE(StepUntil([&] { return Height(*runner) >= JumpModel::Top - 1e-4f; }));
		return Now() - pressed + frame;
	}
	// Steps until landed; returns the seconds taken from now.
	double UntilLanded()
	{
		const double from = Now();
		EXPECT_TRUE(StepUntil([&] { return Landed(); }));
		return Now() - from;
	}
	// A jump released at once: steps until the fast drop runs below the given share of the fall.
	void FastDropTo(float progress)
	{
		Press();
		Step();
		Release();
		ASSERT_TRUE(StepUntil([&] { return runner->isQuickFalling && runner->fallProgress >= progress; }));
	}
};

}  // namespace

// The rise, a glide held to the ground and a fast drop released at the top, by frame time and speed.
TEST_P(PlayerControllerMovement, RiseGlideAndDropTakeTheirTimes)
{
	const Figures f = GetParam();
	frame = f.frameTime;
	runner->speed = f.speed;

	const double top = RiseToTop();
	EXPECT_NEAR(top, f.top, f.tolerance) << "top";
	// Held: after the pause at the top the glide lands by itself.
	const double glide = UntilLanded() - JumpModel::TopPause;
	EXPECT_NEAR(glide, f.glide, f.tolerance) << "glide";
	Release();
	Step();
	EXPECT_TRUE(Landed());

	RiseToTop();
	Release();
	const double drop = UntilLanded() - JumpModel::TopPause;
	EXPECT_NEAR(drop, f.drop, f.tolerance) << "fast drop";
}

INSTANTIATE_TEST_SUITE_P(Frames, PlayerControllerMovement,
	::testing::Values(
		// At 60 frames per second the per-frame sums are coarse: the rise reaches the top about
		// four frames before the continuous 0.43 s (0.37 s), the glide lands at 1.33 s, the drop at
		// 0.25 s; at speed 2 the rise takes 9 frames. At 1 ms frames the sums meet the curves and
		// speed 2 halves every time.
		Figures{"fps60", 1.0f / 60, 1, 0.43, 1.30, 0.22, 0.07}, Figures{"fps60speed2", 1.0f / 60, 2, 0.215, 0.65, 0.11, 0.07},
		Figures{"ms1", 0.001f, 1, 0.425, 1.30, 0.22, 0.01}, Figures{"ms1speed2", 0.001f, 2, 0.2125, 0.65, 0.11, 0.01}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(PlayerControllerMovement, TapsBeforeTheIntroEndsOrAfterTheMatchIsDecidedAreIgnored)
{
	struct Case {
		const char *name;
		bool timeline, finished, restartWindow;
	};
	for (const Case c : {Case{"intro running", false, false, false}, Case{"decided", true, true, false}, Case{"leave window", true, false, true}}) {
		Data().isTimelineFinished = c.timeline;
		Data().isGameFinished = c.finished;
		Data().isRestartWindowOpened = c.restartWindow;
		Press();
		Step(5);
		Release();
		Step();
		EXPECT_EQ(Height(*runner), 0) << c.name;
		EXPECT_EQ(runner->jumpCount, 0) << c.name;
	}
}

TEST_F(PlayerControllerMovement, HeldToTheGroundTheReleaseClearsTheCountersAgain)
{
	RiseToTop();
	UntilLanded();
	EXPECT_FALSE(runner->canProxyFalling);
	Release();
	Step(2);
	EXPECT_TRUE(Landed());
	EXPECT_FALSE(runner->isQuickFalling);
	EXPECT_EQ(runner->fallingCount, 0);
	// Ready for a plain jump again.
	Press();
	Step();
	EXPECT_GT(Height(*runner), 0);
	EXPECT_EQ(runner->jumpCount, 1);
}

TEST_F(PlayerControllerMovement, ATapInTheFastDropStartsOneSecondGlidePerJump)
{
	FastDropTo(0.4f);
	const float heightAtTap = Height(*runner);
	Press();
	Step();
	EXPECT_EQ(runner->fallingCount, 1);
	EXPECT_LT(runner->fallProgress, 0.1f) << "a new, slow fall from the present height";
	Step(10);
	EXPECT_GT(Height(*runner), heightAtTap * 0.6f) << "gliding, not dropping";
	Release();
	ASSERT_TRUE(StepUntil([&] { return runner->isQuickFalling && runner->fallProgress > 0.2f; }));
	ASSERT_LT(runner->fallProgress, 0.8f);
	// A further tap in this jump starts no third glide.
	Press();
	Step();
	EXPECT_EQ(runner->fallingCount, 1);
	EXPECT_FALSE(runner->isGoingToJump);
	Release();
	UntilLanded();
	EXPECT_EQ(runner->fallingCount, 0);
}

TEST_F(PlayerControllerMovement, ATapNearTheLandingBuffersTheNextJump)
{
	// Fine frames, so that the drop's last fifth lasts several of them.
	frame = 1.0f / 240;
	FastDropTo(0.8f);
	const float progress = runner->fallProgress;
	ASSERT_LT(progress, 0.95f);
	const double tapped = world.GetTime().time + frame;
	Press();
	Step();
	EXPECT_TRUE(runner->isGoingToJump);
	Release();
	ASSERT_TRUE(StepUntil([&] { return !runner->isGoingToJump; }));
	EXPECT_NEAR(world.GetTime().time - tapped, 1 - progress, 2 * frame) << "the jump starts |1 - fallProgress| after the tap";
	// The landing came first: the new rise counts as this jump.
	Step(5);
	EXPECT_EQ(runner->jumpCount, 1);
	EXPECT_GT(Height(*runner), 0.5f);
	EXPECT_FALSE(runner->isQuickFalling);
}

TEST_F(PlayerControllerMovement, NoProjectileIsDroppedWhenTheModeSaysSo)
{
	runner->AbilityProjectile = HazardTemplate(ProjectileType::Egg);
	Data().canCreateProjectile = false;
	Press();
	Step();
	EXPECT_EQ(runner->jumpCount, 1);
	EXPECT_EQ(Count("Hazard"), 0);
	Release();
	UntilLanded();
	Data().canCreateProjectile = true;
	Press();
	Step();
	EXPECT_EQ(Count("Hazard"), 1);
}

namespace {

struct JumpChance {
	BotType type;
	double chance;
};

std::string TypeName(BotType type)
{
	switch (type) {
	case BotType::Dumb: return "Dumb";
	case BotType::Moderate: return "Moderate";
	case BotType::Glider: return "Glider";
	case BotType::Jumper: return "Jumper";
	}
	return "Unknown";
}

void PrintTo(const JumpChance &c, std::ostream *out)
{
	*out << TypeName(c.type);
}

class PlayerControllerBots : public MatchFixture, public ::testing::WithParamInterface<JumpChance> {
protected:
	// Counts the jumps a bot starts (a rising edge of isJumping, looked at every frame).
	int CountJumps(PlayerController &bot, double seconds)
	{
		int jumps = 0;
		bool was = bot.isJumping;
		const double end = world.GetTime().time + seconds;
		while (world.GetTime().time < end) {
			Step();
			jumps += bot.isJumping && !was;
			was = bot.isJumping;
		}
		return jumps;
	}
	// A bot with all four zones, each at its own height; the force-jump zone also covers the bot's
	// own body, which it must not sense.
	PlayerController &MakeZonedBot(BotType type)
	{
		PlayerController &bot = MakeRunner(true, 0, type);
		MakeZone(bot, &PlayerController::forbidRandomBehaviourStateChanger, 6, 0.5f);
		MakeZone(bot, &PlayerController::forceJumpStateChanger, 0.5f, 1.2f);
		MakeZone(bot, &PlayerController::forbidFallingStateChanger, 3, 0.5f);
		MakeZone(bot, &PlayerController::forceFallStateChanger, 8, 0.5f);
		return bot;
	}
	static bool ZoneActive(const Engine::Handle<FlagChanger> &zone) { return zone && zone->GetObject().ActiveSelf(); }
};

}  // namespace

// Over many seeded decision steps (one every 1 to 2 s, 1.5 s on average) a free bot jumps at a step
// with its type's chance; its glides end soon enough that no step falls inside a jump.
TEST_P(PlayerControllerBots, ABotJumpsAtADecisionStepWithItsTypesChance)
{
	Data().isTimelineFinished = true;
	PlayerController &bot = MakeRunner(true, 0, GetParam().type);
	const double seconds = 900;
	const int jumps = CountJumps(bot, seconds);
	const double steps = seconds / 1.5;
	EXPECT_NEAR(jumps / steps, GetParam().chance, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Types, PlayerControllerBots,
	::testing::Values(JumpChance{BotType::Jumper, 0.8}, JumpChance{BotType::Moderate, 0.3}, JumpChance{BotType::Glider, 0.4}, JumpChance{BotType::Dumb, 0.3}),
	[](const auto &info) { return TypeName(info.param.type); });

TEST_F(PlayerControllerBots, TemperamentAndZonesFollowTheType)
{
	struct Case {
		BotType type;
		float glide, jump;
		bool dumbZonesOn;
	};
	for (const Case c : {Case{BotType::Dumb, 0.7f, 0.3f, false}, Case{BotType::Moderate, 0.3f, 0.3f, true}, Case{BotType::Glider, 0.8f, 0.4f, true},
			 Case{BotType::Jumper, 0.4f, 0.8f, true}}) {
		PlayerController &bot = MakeZonedBot(c.type);
		Step();
		EXPECT_FLOAT_EQ(bot.likesToGlide, c.glide);
		EXPECT_FLOAT_EQ(bot.likesToJump, c.jump);
		EXPECT_EQ(ZoneActive(bot.forbidFallingStateChanger), c.dumbZonesOn);
		EXPECT_EQ(ZoneActive(bot.forbidRandomBehaviourStateChanger), c.dumbZonesOn);
		EXPECT_TRUE(ZoneActive(bot.forceJumpStateChanger));
		EXPECT_TRUE(ZoneActive(bot.forceFallStateChanger));
	}
}

TEST_F(PlayerControllerBots, SetDumbComesFourSecondsLaterAndLeavesThePlayerAlone)
{
	Data().isTimelineFinished = true;
	PlayerController &player = MakeRunner(false);
	PlayerController &bot = MakeZonedBot(BotType::Glider);
	Step();
	bot.forbidFall = bot.forbidRandomBehaviour = true;
	player.InvokeSetDumb();
	bot.InvokeSetDumb();
	StepSeconds(PlayerController::DumbDelay - 0.1);
	EXPECT_EQ(bot.botType, BotType::Glider);
	StepSeconds(0.2);
	EXPECT_EQ(bot.botType, BotType::Dumb);
	EXPECT_FLOAT_EQ(bot.likesToGlide, 0.7f);
	EXPECT_FLOAT_EQ(bot.likesToJump, 0.3f);
	EXPECT_FALSE(bot.forbidFall);
	EXPECT_FALSE(bot.forbidRandomBehaviour);
	EXPECT_FALSE(ZoneActive(bot.forbidFallingStateChanger));
	EXPECT_FALSE(ZoneActive(bot.forbidRandomBehaviourStateChanger));
	EXPECT_EQ(player.botType, BotType::Moderate);
	// Still deciding: the new decision routine jumps now and then.
	EXPECT_GT(CountJumps(bot, 30), 0);
	// A hazard under the switched-off forbid-falling zone no longer holds a glide.
	MakeHazard(ProjectileType::Rocket, bot.GetTransform().Position() + Engine::Vec3{0, 3, 0});
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	EXPECT_FALSE(bot.forbidFall);
}

TEST_F(PlayerControllerBots, AHazardInTheForceJumpZoneMakesTheBotJumpAtOnce)
{
	// The intro has not ended: the decision routine makes no random jumps.
	PlayerController &bot = MakeZonedBot(BotType::Moderate);
	Step();
	// In the zone, clear of the bot's body.
	MakeHazard(ProjectileType::Egg, bot.GetTransform().Position() + Engine::Vec3{1.3f, 0.5f, 0});
	StepSeconds(ProjectileController::ColliderDelay + frame);
	ASSERT_TRUE(bot.needJump);
	const double flagUp = world.GetTime().time;
	ASSERT_TRUE(StepUntil([&] { return bot.isJumping; }, 10));
	EXPECT_LE(world.GetTime().time - flagUp, 0.04 + frame);
}

TEST_F(PlayerControllerBots, WhileTheForbidFallFlagIsUpTheBotGlidesOn)
{
	// A glider ends most glides after a frame or two; with forbidFall up it glides on.
	PlayerController &bot = MakeRunner(true, 0, BotType::Glider);
	Step();
	bot.forbidFall = true;
	bot.StartRoutine(bot.Jump());
	ASSERT_TRUE(StepUntil([&] { return Height(bot) >= JumpModel::Top - 1e-4f; }));
	StepSeconds(JumpModel::TopPause + 0.5);
	EXPECT_GT(Height(bot), 2.0f) << "still gliding half a second after the top";
	bot.forbidFall = false;
	const double released = world.GetTime().time;
	ASSERT_TRUE(StepUntil([&] { return !bot.isJumping; }));
	EXPECT_LT(world.GetTime().time - released, 0.4) << "the glide ended and a fast drop landed";
}

TEST_F(PlayerControllerBots, AZoneFlagFallsWhenTheLastHazardInsideGoes)
{
	PlayerController &bot = MakeZonedBot(BotType::Moderate);
	Step();
	// The force-jump zone overlaps the bot's own body: zones never sense runners.
	EXPECT_FALSE(bot.needJump);
	const Engine::Vec3 zoneCentre = bot.GetTransform().Position() + Engine::Vec3{0, 3, 0};
	struct Case {
		const char *name;
		void (*end)(Engine::World &, ProjectileController &);
	};
	const Case cases[] = {
		{"destroyed", [](Engine::World &w, ProjectileController &p) { w.Destroy(p.GetObject()); }},
		{"moved away",
			[](Engine::World &, ProjectileController &p) {
				p.GetTransform().SetPosition({50, 50, 0});
			}},
	};
	for (const Case &c : cases) {
		// Two hazards entering in the same frame: the flag stays up until both are gone.
		ProjectileController &a = MakeHazard(ProjectileType::Rocket, zoneCentre);
		ProjectileController &b = MakeHazard(ProjectileType::Rocket, zoneCentre + Engine::Vec3{0.2f, 0, 0});
		StepSeconds(ProjectileController::ColliderDelay + frame);
		ASSERT_TRUE(bot.forbidFall) << c.name;
		c.end(world, a);
		Step(2);
		EXPECT_TRUE(bot.forbidFall) << c.name << ": one hazard is still inside";
		c.end(world, b);
		Step();
		EXPECT_FALSE(bot.forbidFall) << c.name;
		EXPECT_EQ(bot.forbidFallingStateChanger->triggerAmount, 0) << c.name;
	}
}

TEST_F(PlayerControllerBots, TheLayerTableLetsOnlyRunnersAndZonesSenseHazards)
{
	using Game::Layers;
	Engine::ContactSystem &contacts = world.Contacts();
	Layers::Configure(contacts);
	EXPECT_TRUE(contacts.LayersTouch(Layers::Runner, Layers::Hazard));
	EXPECT_TRUE(contacts.LayersTouch(Layers::BotZone, Layers::Hazard));
	EXPECT_FALSE(contacts.LayersTouch(Layers::BotZone, Layers::Runner));
	EXPECT_FALSE(contacts.LayersTouch(Layers::Hazard, Layers::Hazard));
	EXPECT_FALSE(contacts.LayersTouch(Layers::Runner, Layers::Runner));
	EXPECT_FALSE(contacts.LayersTouch(Layers::BotZone, Layers::BotZone));
	EXPECT_FALSE(contacts.LayersTouch(Layers::Hazard, Layers::Default));
	// The match's components take their layers when they wake.
	PlayerController &bot = MakeZonedBot(BotType::Moderate);
	ProjectileController &egg = MakeHazard(ProjectileType::Egg, {0, 0, 0});
	EXPECT_EQ(bot.GetObject().Layer(), Layers::Runner);
	EXPECT_EQ(bot.forceJumpStateChanger->GetObject().Layer(), Layers::BotZone);
	EXPECT_EQ(egg.GetObject().Layer(), Layers::Hazard);
}

TEST_F(PlayerControllerBots, RandomJumpsStopAtTheThirdDeathAndWhenTheMatchIsDecided)
{
	Data().isTimelineFinished = true;
	BareMatch &match = MakeMatch(5);
	match.winnerIds = {1, 2, 3};
	PlayerController &quiet = MakeRunner(true, 0, BotType::Jumper);
	EXPECT_EQ(CountJumps(quiet, 20), 0);
	match.winnerIds = {1};
	PlayerController &busy = MakeRunner(true, 90, BotType::Jumper);
	EXPECT_GT(CountJumps(busy, 20), 0);
	Data().isGameFinished = true;
	Step(130);
	EXPECT_EQ(CountJumps(busy, 20), 0);
}

TEST_F(PlayerControllerBots, DisableAIUnsubscribesAndStopsDeciding)
{
	Data().isTimelineFinished = true;
	PlayerController &bot = MakeZonedBot(BotType::Jumper);
	Step();
	EXPECT_EQ(bot.forceJumpStateChanger->onFlagSwitched.Count(), 1);
	bot.DisableAI();
	for (auto zone : {bot.forbidRandomBehaviourStateChanger, bot.forceJumpStateChanger, bot.forbidFallingStateChanger, bot.forceFallStateChanger})
		EXPECT_EQ(zone->onFlagSwitched.Count(), 0);
	bot.forceJumpStateChanger->onFlagSwitched.Invoke(true);
	EXPECT_FALSE(bot.needJump);
	EXPECT_EQ(CountJumps(bot, 20), 0);
}

// The bot types a match draws: below the ceiling, from Dumb up with dumb bots on, from Moderate up
// without; never Jumper.
TEST_F(PlayerControllerBots, BotTypesFollowTheCeilingAndTheDumbSwitch)
{
	struct Case {
		const char *name;
		bool dumbBots;
		int ceiling;
		std::vector<BotType> allowed;
	};
	const Case cases[] = {
		{"level 0, dumb off (ceiling 2)", false, 2, {BotType::Moderate}},
		{"level 1, dumb off", false, 1, {BotType::Moderate}},
		{"level 2, dumb off", false, 2, {BotType::Moderate}},
		{"level 3, dumb off", false, 3, {BotType::Moderate, BotType::Glider}},
		{"level 0, dumb on", true, 0, {BotType::Dumb}},
		{"level 1, dumb on", true, 1, {BotType::Dumb}},
		{"level 3, dumb on", true, 3, {BotType::Dumb, BotType::Moderate, BotType::Glider}},
	};
	const Engine::TemplateRef botTemplate = Engine::MakeTemplate("Bot", [](Engine::World &w) -> Engine::Object & {
		Engine::Object &o = w.CreateObject("DrawnBot");
		o.AddComponent<PlayerController>();
		return o;
	});
	BareMatch &match = MakeMatch(5);
	const std::vector<BotType> types{BotType::Dumb, BotType::Moderate, BotType::Glider, BotType::Jumper};
	for (const Case &c : cases) {
		Data().enableDumbBots = c.dumbBots;
		std::vector<int> seen(4, 0);
		for (int round = 0; round < 10; ++round) {
			match.shuffleList.assign(4, botTemplate);
			match.enemyPositions.assign(1, {});
			match.playerList.clear();
			match.enemyCounter = 1;
			for (int i = 1; i < 5; ++i) {
				Engine::Object &slot = MakeSlot(i * 72.0f);
				match.enemyPositions.emplace_back(slot.GetTransform());
				match.SetEnemy(slot.GetTransform(), c.ceiling, types);
				const PlayerController *bot = match.playerList.back()->GetComponent<PlayerController>();
				++seen[static_cast<std::size_t>(bot->botType)];
				EXPECT_EQ(bot->GetObject().Tag(), "Enemy");
			}
			for (auto &bot : match.playerList)
				world.Destroy(*bot);
			Step();
		}
		for (int t = 0; t < 4; ++t) {
			const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), static_cast<BotType>(t)) != c.allowed.end();
			EXPECT_EQ(seen[static_cast<std::size_t>(t)] > 0, allowed) << c.name << ": type " << t;
		}
	}
}

// Over a hazard, forbidFall turns a bot's fast drop (between 30% and 80% of it) into a second glide,
// once in every jump.
TEST_F(PlayerControllerBots, ForbidFallStartsASecondGlideOncePerJump)
{
	PlayerController &bot = MakeRunner(true, 0, BotType::Moderate);
	Step();
	bot.needFall = true;
	for (int jump = 0; jump < 2; ++jump) {
		bot.StartRoutine(bot.Jump());
		ASSERT_TRUE(StepUntil([&] { return bot.fallProgress > 0.35f && bot.fallProgress < 0.8f; })) << "jump " << jump;
		bot.forbidFall = true;
		Step();
		EXPECT_EQ(bot.fallingCount, 1) << "jump " << jump;
		EXPECT_LT(bot.fallProgress, 0.35f) << "a new fall began: jump " << jump;
		const float restarted = bot.fallProgress;
		Step(2);
		EXPECT_GT(bot.fallProgress, restarted) << "no third start while the flag stays up: jump " << jump;
		bot.forbidFall = false;
		ASSERT_TRUE(StepUntil([&] { return !bot.isJumping; }));
		EXPECT_EQ(bot.fallingCount, 0) << "counted afresh for the next jump";
	}
}
