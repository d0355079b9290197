/*
 * Checks how bots decide to jump, glide and drop by running a small simulated world frame by
 * frame. Hazards placed at the height of a bot's zone raise that zone's flag on the bot, and the
 * tests watch what the jump routine then does; others set the flags by hand to look at the routine
 * alone. Random jumps need the intro marked as finished, so tests that want a quiet bot leave that
 * unset. Hazards are sensed only after their collider delay, which is why the waits are built from
 * it.
 */
#include "RunnerFixture.h"

#include "engine/ContactSystem.h"
#include "game/match/Layers.h"

#include <algorithm>
#include <ostream>

using namespace RunnerTest;
using Game::BotType;
using Game::FlagChanger;

namespace {

class BotBehaviour : public MatchFixture {
protected:
	// Counts the jumps a bot starts (a rising edge of isJumping, looked at every frame).
	int CountJumps(PlayerController &bot, double seconds)
	{
		int jumps = 0;
		bool was = bot.isJumping;
		// Measured in world time, not frames. The starting state is taken first, so a jump already
		// under way when the count begins is not counted.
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
		// The heights keep the zones apart, so a hazard placed at one of them raises one flag: 3
		// above the bot for forbidFall, 0.5 for needJump. Tests below repeat these heights and
		// must change with them.
		MakeZone(bot, &PlayerController::forbidRandomBehaviourStateChanger, 6, 0.5f);
		MakeZone(bot, &PlayerController::forceJumpStateChanger, 0.5f, 1.2f);
		MakeZone(bot, &PlayerController::forbidFallingStateChanger, 3, 0.5f);
		MakeZone(bot, &PlayerController::forceFallStateChanger, 8, 0.5f);
		return bot;
	}
	// An empty handle counts as inactive, so a zone that was never made reads the same as one
	// switched off.
	static bool ZoneActive(const Engine::Handle<FlagChanger> &zone) { return zone && zone->GetObject().ActiveSelf(); }
};

struct JumpChance {
	BotType type;
	double chance;
};

// Also gives the parameterised tests their name suffix, so each name must be unique and made of
// letters, digits or underscores.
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

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of JumpChance.
void PrintTo(const JumpChance &c, std::ostream *out)
{
	*out << TypeName(c.type);
}

class BotJumpChance : public BotBehaviour, public ::testing::WithParamInterface<JumpChance> {};

}  // namespace

// Over many seeded decision steps (one every 1 to 2 s, 1.5 s on average) a free bot jumps at a step
// with its type's chance; its glides end soon enough that no step falls inside a jump.
TEST_P(BotJumpChance, ABotJumpsAtADecisionStepWithItsTypesChance)
{
	Data().isTimelineFinished = true;
	PlayerController &bot = MakeRunner(true, 0, GetParam().type);
	const double seconds = 900;
	const int jumps = CountJumps(bot, seconds);
	const double steps = seconds / 1.5;
	// 900 s hold about 600 steps, so a Jumper at 0.8 should make about 480 jumps; the tolerance of
	// 0.05 allows 30 either way.
	EXPECT_NEAR(jumps / steps, GetParam().chance, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Types, BotJumpChance,
	::testing::Values(JumpChance{BotType::Jumper, 0.8}, JumpChance{BotType::Moderate, 0.3}, JumpChance{BotType::Glider, 0.4},
		JumpChance{BotType::Dumb, 0.3}),
	[](const auto &info) { return TypeName(info.param.type); });

TEST_F(BotBehaviour, TemperamentAndZonesFollowTheType)
{
	// The last field covers the two forbid zones, which a Dumb bot has switched off; the two force
	// zones stay on for each type.
	struct Case {
		BotType type;
		float glide, jump;
		bool dumbZonesOn;
	};
	for (const Case c : {Case{BotType::Dumb, 0.7f, 0.3f, false}, Case{BotType::Moderate, 0.3f, 0.3f, true},
			 Case{BotType::Glider, 0.8f, 0.4f, true}, Case{BotType::Jumper, 0.4f, 0.8f, true}}) {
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

TEST_F(BotBehaviour, SetDumbComesFourSecondsLaterAndLeavesThePlayerAlone)
{
	Data().isTimelineFinished = true;
	PlayerController &player = MakeRunner(false);
	PlayerController &bot = MakeZonedBot(BotType::Glider);
	Step();
	// Raised by hand so that finding them down later proves the switch cleared them; had they
	// started down, those checks would pass regardless.
	bot.forbidFall = bot.forbidRandomBehaviour = true;
	player.InvokeSetDumb();
	bot.InvokeSetDumb();
	// Looks just before and just after the delay: at 4 s, that is 3.9 s and 4.1 s after the call.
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
	// Waits past the collider delay, since before it the hazard could not be sensed and the check
	// would prove nothing.
	StepSeconds(ProjectileController::ColliderDelay + 2 * frame);
	EXPECT_FALSE(bot.forbidFall);
}

TEST_F(BotBehaviour, AHazardInTheForceJumpZoneMakesTheBotJumpAtOnce)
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
	// StepUntil sees the jump only at the end of a frame, hence one frame on top of the 0.04 s
	// allowed.
	EXPECT_LE(world.GetTime().time - flagUp, 0.04 + frame);
}

TEST_F(BotBehaviour, WhileTheForbidFallFlagIsUpTheBotGlidesOn)
{
	// A glider ends most glides after a frame or two; with forbidFall up it glides on.
	PlayerController &bot = MakeRunner(true, 0, BotType::Glider);
	Step();
	bot.forbidFall = true;
	// Started by hand, because without the finished intro the bot makes no random jump.
	bot.StartRoutine(bot.Jump());
	ASSERT_TRUE(StepUntil([&] { return Height(bot) >= JumpModel::Top - 1e-4f; }));
	StepSeconds(JumpModel::TopPause + 0.5);
	EXPECT_GT(Height(bot), 2.0f) << "still gliding half a second after the top";
	bot.forbidFall = false;
	const double released = world.GetTime().time;
	ASSERT_TRUE(StepUntil([&] { return !bot.isJumping; }));
	EXPECT_LT(world.GetTime().time - released, 0.4) << "the glide ended and a fast drop landed";
}

TEST_F(BotBehaviour, AZoneFlagFallsWhenTheLastHazardInsideGoes)
{
	PlayerController &bot = MakeZonedBot(BotType::Moderate);
	Step();
	// The force-jump zone overlaps the bot's own body: zones never sense runners.
	EXPECT_FALSE(bot.needJump);
	const Engine::Vec3 zoneCentre = bot.GetTransform().Position() + Engine::Vec3{0, 3, 0};
	struct Case {
		const char *name;
		// Plain function pointers take only lambdas without captures, so the world is passed in.
		void (*end)(Engine::World &, ProjectileController &);
	};
	const Case cases[] = {
		{"destroyed", [](Engine::World &w, ProjectileController &p) { w.Destroy(p.GetObject()); }},
		{"moved away", [](Engine::World &, ProjectileController &p) { p.GetTransform().SetPosition({50, 50, 0}); }},
	};
	for (const Case &c : cases) {
		// Two hazards entering in the same frame: the flag stays up until both are gone.
		ProjectileController &a = MakeHazard(ProjectileType::Rocket, zoneCentre);
		ProjectileController &b = MakeHazard(ProjectileType::Rocket, zoneCentre + Engine::Vec3{0.2f, 0, 0});
		StepSeconds(ProjectileController::ColliderDelay + frame);
		ASSERT_TRUE(bot.forbidFall) << c.name;
		c.end(world, a);
		// Two frames with one hazard left give a wrongly dropped flag time to show.
		Step(2);
		EXPECT_TRUE(bot.forbidFall) << c.name << ": one hazard is still inside";
		c.end(world, b);
		Step();
		EXPECT_FALSE(bot.forbidFall) << c.name;
		// The count must be back at zero, or the next case would start with a zone that still
		// believes something is inside.
		EXPECT_EQ(bot.forbidFallingStateChanger->triggerAmount, 0) << c.name;
	}
}

TEST_F(BotBehaviour, TheLayerTableLetsOnlyRunnersAndZonesSenseHazards)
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
	// The zone has its own object and layer, apart from the runner's, which is what lets it
	// overlap the bot's body without sensing it.
	EXPECT_EQ(bot.forceJumpStateChanger->GetObject().Layer(), Layers::BotZone);
	EXPECT_EQ(egg.GetObject().Layer(), Layers::Hazard);
}

TEST_F(BotBehaviour, RandomJumpsStopAtTheThirdDeathAndWhenTheMatchIsDecided)
{
	Data().isTimelineFinished = true;
	BareMatch &match = MakeMatch(5);
	// The list holds the ids of runners already out, so this stands for three deaths. A Jumper
	// free to decide would make about 10 jumps in 20 s (13 steps at 0.8).
	match.winnerIds = {1, 2, 3};
	PlayerController &quiet = MakeRunner(true, 0, BotType::Jumper);
	EXPECT_EQ(CountJumps(quiet, 20), 0);
	match.winnerIds = {1};
	PlayerController &busy = MakeRunner(true, 90, BotType::Jumper);
	EXPECT_GT(CountJumps(busy, 20), 0);
	Data().isGameFinished = true;
	// At 60 frames a second this is about 2.2 s, longer than the widest gap between decisions, so
	// a jump already due or under way is not counted.
	Step(130);
	EXPECT_EQ(CountJumps(busy, 20), 0);
}

TEST_F(BotBehaviour, DisableAIUnsubscribesAndStopsDeciding)
{
	Data().isTimelineFinished = true;
	PlayerController &bot = MakeZonedBot(BotType::Jumper);
	Step();
	// Shows the subscription was there to begin with; otherwise the zero counts below would mean
	// nothing.
	EXPECT_EQ(bot.forceJumpStateChanger->onFlagSwitched.Count(), 1);
	bot.DisableAI();
	for (auto zone : {bot.forbidRandomBehaviourStateChanger, bot.forceJumpStateChanger, bot.forbidFallingStateChanger, bot.forceFallStateChanger})
		EXPECT_EQ(zone->onFlagSwitched.Count(), 0);
	// Fires the event by hand: with no listener left, the flag on the bot must stay down.
	bot.forceJumpStateChanger->onFlagSwitched.Invoke(true);
	EXPECT_FALSE(bot.needJump);
	EXPECT_EQ(CountJumps(bot, 20), 0);
}

// The bot types a match draws: below the ceiling, from Dumb up with dumb bots on, from Moderate up
// without; never Jumper.
TEST_F(BotBehaviour, BotTypesFollowTheCeilingAndTheDumbSwitch)
{
	struct Case {
		const char *name;
		bool dumbBots;
		int ceiling;
		std::vector<BotType> allowed;
	};
	// The ceiling itself is excluded: 3 with dumb bots off gives types 1 and 2, Moderate and
	// Glider. When that leaves nothing, as with ceiling 1 and dumb bots off, the lowest type is
	// still drawn.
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
		// Ten rounds of four bots make 40 draws a case, enough for each allowed type to turn up:
		// were three equally likely, a given one would be missed about once in ten million runs.
		for (int round = 0; round < 10; ++round) {
			match.shuffleList.assign(4, botTemplate);
			// Entry 0 is the player's slot, left empty here; the bots take 1 to 4, at 72, 144, 216
			// and 288 degrees.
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
			// Lets the destroyed bots leave the world before the next round fills the lists again.
			Step();
		}
		for (int t = 0; t < 4; ++t) {
			const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), static_cast<BotType>(t)) != c.allowed.end();
			// Checks both ways: an allowed type must have been drawn at least once, and a type
			// outside the list not at all.
			EXPECT_EQ(seen[static_cast<std::size_t>(t)] > 0, allowed) << c.name << ": type " << t;
		}
	}
}

// Over a hazard, forbidFall turns a bot's fast drop (between 30% and 80% of it) into a second glide,
// once in every jump.
TEST_F(BotBehaviour, ForbidFallStartsASecondGlideOncePerJump)
{
	PlayerController &bot = MakeRunner(true, 0, BotType::Moderate);
	Step();
	bot.needFall = true;
	// The second jump shows that the count is reset on landing; left at 1, it would block the
	// restart.
	for (int jump = 0; jump < 2; ++jump) {
		bot.StartRoutine(bot.Jump());
		// Catches the fall inside the 30% to 80% window, with a margin at the lower end. Progress
		// below 0.35 one frame later can then only come from a fall begun anew.
		ASSERT_TRUE(StepUntil([&] { return bot.fallProgress > 0.35f && bot.fallProgress < 0.8f; })) << "jump " << jump;
		bot.forbidFall = true;
		Step();
		EXPECT_EQ(bot.fallingCount, 1) << "jump " << jump;
		EXPECT_LT(bot.fallProgress, 0.35f) << "a new fall began: jump " << jump;
		const float restarted = bot.fallProgress;
		Step(2);
		EXPECT_GT(bot.fallProgress, restarted) << "no third start while the flag stays up: jump " << jump;
		// Lowered before waiting for the landing, because the flag holds a glide for as long as it
		// is up.
		bot.forbidFall = false;
		ASSERT_TRUE(StepUntil([&] { return !bot.isJumping; }));
		EXPECT_EQ(bot.fallingCount, 0) << "counted afresh for the next jump";
	}
}
