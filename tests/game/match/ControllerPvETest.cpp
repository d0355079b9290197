// The match controllers in the game scene: the mode chooser, the world set-up by progression, the
// turning and the score, the kill bookkeeping with places and bonuses, the shields and the controls tip.
#include "tests/game/GameWorld.h"

#include "content/Economy.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "game/GameContent.h"
#include "game/match/BaseController.h"
#include "game/match/FakeController.h"
#include "game/match/JumpModel.h"
#include "game/match/ModeChanger.h"
#include "game/match/ProjectileController.h"
#include "game/presentation/ControlsTipAnimator.h"
#include "game/presentation/PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::BotType;
using Game::ControllerPvE;
using Game::EndlessController;
using GameTest::GameWorld;
using ControllerPvETest = GameWorld;

// --- Mode choice -------------------------------------------------------------------------------

struct ModeCase {
	Game::GameMode mode;
	float totalScore;
	// 3 or 5 runners, 1 for the endless match, 0 for none.
	int expected;
};

class ControllerPvEModes : public GameWorld, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ControllerPvEModes, EnablesTheOneControllerForModeAndTotalScore)
{
	const ModeCase c = GetParam();
	Data().currentMode = c.mode;
	Data().SetTotalScore(c.totalScore);
	LoadGame();

	ControllerPvE *pve = ControllerPvE::Instance();
	EndlessController *endless = EndlessController::Instance();
	switch (c.expected) {
	case 1:
		ASSERT_NE(endless, nullptr);
		EXPECT_EQ(pve, nullptr);
		EXPECT_EQ(Game::ModeChanger::core(), endless);
		break;
	case 3:
	case 5:
		ASSERT_NE(pve, nullptr);
		EXPECT_EQ(endless, nullptr);
		EXPECT_EQ(pve->startEnemyCount, c.expected);
		EXPECT_EQ(Game::ModeChanger::core(), pve);
		EXPECT_EQ(static_cast<int>(pve->playerList.size()), c.expected);
		break;
	default:
		EXPECT_EQ(pve, nullptr);
		EXPECT_EQ(endless, nullptr);
		EXPECT_EQ(world.GetLog().Count("Default case", Engine::Log::Level::Error), 1);
	}
	// Only the chosen controller is left in the scene.
	int controllers = 0;
	for (const auto &object : world.Objects())
		if (object->GetComponent<Game::BaseController>() && !object->IsDestroyed())
			++controllers;
	EXPECT_EQ(controllers, c.expected == 0 ? 3 : (c.mode == Game::GameMode::PvE && c.totalScore < 3000 ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(ControllerModes, ControllerPvEModes,
	::testing::Values(ModeCase{Game::GameMode::PvE, 0, 3}, ModeCase{Game::GameMode::PvE, 2499, 3}, ModeCase{Game::GameMode::PvE, 2500, 5},
		ModeCase{Game::GameMode::PvE, 2999, 5}, ModeCase{Game::GameMode::PvE, 3000, 5}, ModeCase{Game::GameMode::Endless, 0, 1},
		ModeCase{Game::GameMode::Endless, 5000, 1},
		// The PvP mode plays the five-runner match rather than an empty planet.
		ModeCase{Game::GameMode::PvP, 0, 5}, ModeCase{Game::GameMode::PvP, 4000, 5},
		// A number outside the modes (a stray value in the data hub).
		ModeCase{static_cast<Game::GameMode>(7), 0, 0}),
	[](const ::testing::TestParamInfo<ModeCase> &info) {
		return "Mode" + std::to_string(static_cast<int>(info.param.mode)) + "Total" + std::to_string(static_cast<int>(info.param.totalScore));
	});

// --- World set-up by progression -------------------------------------------------------------

struct SetupCase {
	// The band of the economy record, played at its highest progression.
	std::size_t band;
	bool dumbBots;
};

class ControllerPvESetup : public GameWorld, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(ControllerPvESetup, BotsComeFromTheBandsPoolWithTypesBelowTheCeiling)
{
	const SetupCase c = GetParam();
	const Game::Economy &economy = Game::Economy::Of(world);
	if (c.band >= economy.bands.size())
		GTEST_SKIP() << "the record has no band " << c.band;
	const Game::Economy::Step &step = economy.bands[c.band];
	// A band holds its upper bound; the open top band everything above the band below.
	const float progress = step.open ? (c.band > 0 ? economy.bands[c.band - 1].upTo : 0) + 0.5f : step.upTo;
	Data().SetTotalScore(2600);
	Data().SetProgression(progress);
	Data().enableDumbBots = c.dumbBots;
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	ASSERT_EQ(match.playerList.size(), 5u);
	// A level-0 band plays with dumb bots when they are on and up to gliders' ceiling when they are off.
	const int ceiling = step.band.level == 0 ? (c.dumbBots ? 0 : 2) : step.band.level;
	EXPECT_EQ(match.CurrentBotAImax(), ceiling);
	// Types are drawn from [lowest, ceiling): the lowest is Dumb only with dumb bots on.
	const int lowest = c.dumbBots ? 0 : 1;
	std::set<BotType> types;
	for (int t = lowest; t < std::max(ceiling, lowest + 1); ++t)
		types.insert(static_cast<BotType>(t));

	const std::vector<Game::ContentLoader::Character> &characters = Game::GameContent::Characters();
	const int pool = step.band.pool == 0 ? static_cast<int>(characters.size()) : step.band.pool;
	std::set<std::string> allowed;
	for (int k = 0; k < pool && k < static_cast<int>(characters.size()); ++k)
		allowed.insert(characters[static_cast<std::size_t>(k)].characterName);
	EXPECT_EQ(Runner(match.playerList[0]).GetObject().Tag(), "Player");
	for (std::size_t id = 1; id < match.playerList.size(); ++id) {
		Game::PlayerController &bot = Runner(match.playerList[id]);
		EXPECT_EQ(bot.playerId, static_cast<int>(id));
		EXPECT_EQ(bot.GetObject().Tag(), "Enemy");
		EXPECT_TRUE(bot.isEnemy);
		EXPECT_FALSE(bot.playerName.empty());
		EXPECT_EQ(bot.GetTransform().Parent(), match.enemyPositions[id].Get());
		EXPECT_TRUE(types.count(bot.botType)) << "bot " << id << " type " << static_cast<int>(bot.botType);
		EXPECT_TRUE(allowed.count(bot.characterName)) << bot.characterName;
	}
}

INSTANTIATE_TEST_SUITE_P(ControllerBands, ControllerPvESetup,
	::testing::Values(SetupCase{0, false}, SetupCase{0, true}, SetupCase{1, false}, SetupCase{1, true}, SetupCase{2, false}, SetupCase{2, true}, SetupCase{3, false},
		SetupCase{3, true}),
	[](const ::testing::TestParamInfo<SetupCase> &info) { return "Band" + std::to_string(info.param.band) + (info.param.dumbBots ? "DumbOn" : "DumbOff"); });

TEST_F(ControllerPvESetup, WearsTheSelectedSkinAndShowsTheNameLabels)
{
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	Game::PlayerController &player = Runner(match.playerList[0]);
	// The shipped skin configuration wears slot 0 of the first character: look 1.
	EXPECT_EQ(player.Avatar.name, "Chicken_Skin1_avatarUI");
	EXPECT_EQ(player.playerName, Data().playerName);
	int labels = 0;
	for (const auto &object : world.Objects())
		labels += object->GetComponent<Game::PlayerInfo>() != nullptr;
	EXPECT_EQ(labels, 3);
	// The placeholder is gone and the runner stands at its slot.
	EXPECT_EQ(match.player.Get(), match.playerList[0].Get());
	EXPECT_EQ(player.GetTransform().LocalPosition(), (Engine::Vec3{0, 0, 0}));
}

TEST_F(ControllerPvESetup, WithACharacterPastTheListLogsItAndPlacesNobody)
{
	// A settings file from elsewhere may name a character this build does not have.
	Data().currentCharacter = 9;
	LoadGame();
	EXPECT_EQ(world.GetLog().Count("No runner template for character 9", Engine::Log::Level::Error), 1);
	EXPECT_TRUE(ControllerPvE::Instance()->playerList.empty());
	world.Step(Frame);
}

// --- Turning and score -----------------------------------------------------------------------

TEST(ControllerPvE, ScoreRoundsTheTurningUpToWholePoints)
{
	Engine::World world;
	Game::BaseController &controller = world.CreateObject("Controller").AddComponent<Game::BaseController>();
	for (const auto &[degrees, points] : std::vector<std::pair<float, float>>{{0, 0}, {0.1f, 1}, {100, 36}, {2.8f, 1}, {2.81f, 2}}) {
		controller.score = degrees;
		EXPECT_EQ(controller.Score(), points) << degrees;
	}
}

TEST_F(ControllerPvETest, ScoreTurnsNothingBeforeTheTipThenAcceleratesToTen)
{
	Game::BaseController &controller = world.CreateObject("Controller").AddComponent<Game::BaseController>();
	Engine::Object *centres[4];
	for (int i = 0; i < 4; ++i)
		centres[i] = &world.CreateObject("Centre" + std::to_string(i));
	controller.planetPosition = centres[0]->GetTransform();
	controller.rocketPosition = centres[1]->GetTransform();
	controller.backRotationPosition = centres[2]->GetTransform();
	controller.backRotationPositionFast = centres[3]->GetTransform();
	world.Step(Frame);
	EXPECT_EQ(controller.RotatePlanet(), 0);
	EXPECT_EQ(controller.acceleration, 1);

	Data().isTimelineFinished = true;
	double turned = 0;
	for (int frame = 0; frame < 60; ++frame) {
		world.Step(Frame);
		turned += controller.RotatePlanet() * Data().startSpeed;
	}
	EXPECT_NEAR(controller.acceleration, 1 + 60 * Frame * Data().acceleration, 1e-4);
	const float expected[4] = {1, 2, -1, -2};
	for (int i = 0; i < 4; ++i) {
		const Engine::Vec3 tip = centres[i]->GetTransform().TransformPoint({1, 0, 0});
		EXPECT_NEAR(std::atan2(tip.y, tip.x) * Engine::RadToDeg, expected[i] * turned, 1e-2) << i;
	}

	// The factor stops growing once it has reached 10.
	for (int frame = 0; frame < 60 * 185; ++frame) {
		world.Step(Frame);
		controller.RotatePlanet();
	}
	EXPECT_GE(controller.acceleration, 10);
	EXPECT_LT(controller.acceleration, 10 + Frame * Data().acceleration + 1e-4f);
}

// --- Kill bookkeeping --------------------------------------------------------------------------

struct KillCase {
	const char *name;
	int runners;
	// Runner ids in order of death (the last runner left is the winner).
	std::vector<int> deaths;
	// The player's place after each death (the bonus follows it, from the economy record).
	std::vector<int> places;
	// Death after which the bots are due to turn dumb (four seconds later), or -1.
	int dumbAfter;
};

class ControllerPvEKills : public GameWorld, public ::testing::WithParamInterface<KillCase> {
protected:
	// A runner dies as the runner itself reports it: its object goes at the end of the frame.
	void Kill(ControllerPvE &match, int id)
	{
		world.Destroy(*match.playerList[static_cast<std::size_t>(id)]);
		match.KillChecker(id, "Killer");
		world.Step(Frame);
	}
};

TEST_P(ControllerPvEKills, PlacesBonusesWinnerAndTheLateDumbSwitch)
{
	const KillCase c = GetParam();
	Data().SetTotalScore(c.runners == 5 ? 2600.0f : 0.0f);
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	ASSERT_EQ(static_cast<int>(match.playerList.size()), c.runners);
	std::vector<std::string> names;
	for (const auto &runner : match.playerList)
		names.push_back(Runner(runner).playerName);
	EXPECT_EQ(Data().realPlayerPlace, c.runners);

	std::vector<std::string> expectedList;
	const Game::Economy &economy = Game::Economy::Of(world);
	float bonus = 1;
	for (std::size_t k = 0; k < c.deaths.size(); ++k) {
		Kill(match, c.deaths[k]);
		expectedList.push_back(names[static_cast<std::size_t>(c.deaths[k])]);
		EXPECT_EQ(Data().realPlayerPlace, c.places[k]) << "after death " << k;
		bonus = economy.PlaceBonus(c.places[k], bonus);
		EXPECT_EQ(match.bonus, bonus) << "after death " << k;
		if (static_cast<int>(k) == c.dumbAfter) {
			Run(3.9);
			for (std::size_t id = 1; id < match.playerList.size(); ++id) {
				if (match.playerList[id]) {
					EXPECT_NE(Runner(match.playerList[id]).botType, BotType::Dumb) << "too early";
				}
			}
			Run(0.2);
			for (std::size_t id = 1; id < match.playerList.size(); ++id) {
				if (match.playerList[id]) {
					EXPECT_EQ(Runner(match.playerList[id]).botType, BotType::Dumb) << "bot " << id;
				}
			}
		}
	}
	if (c.dumbAfter < 0) {
		Run(4.2);
		for (std::size_t id = 1; id < match.playerList.size(); ++id) {
			if (match.playerList[id]) {
				EXPECT_NE(Runner(match.playerList[id]).botType, BotType::Dumb) << "bot " << id;
			}
		}
	}

	// One runner left: decided, the survivor wins and its name closes the list.
	EXPECT_TRUE(Data().isGameFinished);
	int survivor = 0;
	while (std::find(c.deaths.begin(), c.deaths.end(), survivor) != c.deaths.end())
		++survivor;
	expectedList.push_back(names[static_cast<std::size_t>(survivor)]);
	EXPECT_EQ(match.killedList, expectedList);
	Game::PlayerController &winner = Runner(match.playerList[static_cast<std::size_t>(survivor)]);
	EXPECT_FALSE(winner.GetObject().GetComponent<Engine::CircleCollider>()->Enabled());
	EXPECT_EQ(winner.isVictory, survivor == 0);

	// Later reports are ignored once the match is decided.
	match.KillChecker(survivor, "Killer");
	EXPECT_EQ(match.killedList.size(), expectedList.size());
}

INSTANTIATE_TEST_SUITE_P(ControllerMatches, ControllerPvEKills,
	::testing::Values(KillCase{"FiveRunnersPlayerWins", 5, {1, 2, 3, 4}, {4, 3, 2, 1}, 1}, KillCase{"FiveRunnersPlayerThird", 5, {3, 1, 0, 2}, {4, 3, 3, 3}, 1},
		KillCase{"FiveRunnersPlayerFirst", 5, {0, 1, 2, 3}, {5, 5, 5, 5}, -1}, KillCase{"ThreeRunnersPlayerWins", 3, {2, 1}, {2, 1}, 0},
		KillCase{"ThreeRunnersPlayerFirst", 3, {0, 2}, {3, 3}, -1}),
	[](const ::testing::TestParamInfo<KillCase> &info) { return std::string(info.param.name); });

TEST_F(ControllerPvEKills, IgnoreRepeatedAndUnknownReports)
{
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	match.KillChecker(7, "Killer");
	match.KillChecker(-1, "Killer");
	EXPECT_TRUE(match.killedList.empty());
	world.Destroy(*match.playerList[1]);
	match.KillChecker(1, "Killer");
	// The same runner reported twice in its last frame counts once.
	match.KillChecker(1, "Killer");
	world.Step(Frame);
	match.KillChecker(1, "Killer");
	EXPECT_EQ(match.winnerIds, std::vector<int>{1});
	EXPECT_EQ(match.killedList.size(), 2u);
	EXPECT_EQ(Data().realPlayerPlace, 2);
}

TEST_F(ControllerPvEKills, PlayerFirstScoreRunsOnUntilDecidedAndResultsWaitTwoSeconds)
{
	Data().SetTotalScore(2600);
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	Data().isTimelineFinished = true;
	world.Destroy(*match.playerList[0]);
	match.KillChecker(0, "Killer");
	match.ShowDebriefing();
	EXPECT_FALSE(match.retryButton->ActiveSelf());
	Run(1.0);
	const float scoreAfterDeath = match.score;
	EXPECT_GT(scoreAfterDeath, 0);
	EXPECT_EQ(world.GetLog().Count("No results window template"), 0);
	Run(1.05);
	// Two seconds on: the results open (this scene has no results template) and the confetti stays off.
	EXPECT_EQ(world.GetLog().Count("No results window template"), 1);
	EXPECT_FALSE(match.confetti->ActiveSelf());
	EXPECT_GT(match.score, scoreAfterDeath);
	for (int id : {1, 2, 3, 4}) {
		world.Destroy(*match.playerList[static_cast<std::size_t>(id)]);
		match.KillChecker(id, "Killer");
		if (Data().isGameFinished)
			break;
	}
	const float decided = match.score;
	Run(0.5);
	EXPECT_EQ(match.score, decided);
	EXPECT_EQ(Data().realPlayerPlace, 5);
}

// --- Shields ------------------------------------------------------------------------------------

TEST_F(ControllerPvETest, ShieldsForALosingStreakComeTwoSecondsInAndAlwaysForThePlayer)
{
	// Pick-ups floating at the height of a jump above a slot (the world does not turn before the tip ends).
	auto pickUpsAbove = [this](const Engine::Transform &slot) {
		int found = 0;
		for (const auto &object : world.Objects()) {
			if (object->IsDestroyed() || !object->CompareTag("shield"))
				continue;
			const Engine::Vec3 local = slot.InverseTransformPoint(object->GetTransform().Position());
			found += std::fabs(local.x) < 1e-3f && std::fabs(local.y - 3.6f) < 1e-3f;
		}
		return found;
	};
	const int streak = Game::Economy::Of(world).shieldLosingStreak;
	Data().losingStreak = streak;
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	Run(1.9);
	EXPECT_EQ(pickUpsAbove(*match.enemyPositions[0]), 0);
	Run(0.2);
	EXPECT_EQ(pickUpsAbove(*match.enemyPositions[0]), 1);

	// One loss short of the streak, nobody gets one.
	Data().losingStreak = streak - 1;
	LoadGame();
	Run(2.5);
	ControllerPvE &second = *ControllerPvE::Instance();
	for (const auto &slot : second.enemyPositions)
		EXPECT_EQ(pickUpsAbove(*slot), 0);
}

// --- The controls tip -----------------------------------------------------------------------------

TEST_F(ControllerPvETest, TipLetsTheMatchBeginWhenItsTimelineEndsAndGoesSoonAfter)
{
	for (const auto &[totalScore, length] :
		std::vector<std::pair<float, float>>{{0, Game::ControlsTipAnimator::NoviceLength}, {2600, Game::ControlsTipAnimator::RegularLength}}) {
		Data().SetTotalScore(totalScore);
		LoadGame();
		const Engine::Handle<Engine::Object> tip = ControllerPvE::Instance()->informer;
		ASSERT_TRUE(tip);
		EXPECT_TRUE(tip->ActiveInHierarchy());
		EXPECT_FALSE(Data().isTimelineFinished);
		Run(length - 0.1);
		EXPECT_FALSE(Data().isTimelineFinished) << length;
		EXPECT_EQ(ControllerPvE::Instance()->score, 0);
		Run(0.15);
		EXPECT_TRUE(Data().isTimelineFinished) << length;
		Run(0.1);
		EXPECT_GT(ControllerPvE::Instance()->score, 0);
		// Its last picture stays a moment, then the tip leaves the screen for the rest of the match.
		EXPECT_TRUE(tip) << length;
		Run(ControllerPvE::TipLinger);
		EXPECT_FALSE(tip) << length;
	}
}

TEST_F(ControllerPvETest, FakeTipStartsTheWorldAtOnceAndRemovesItself)
{
	Engine::Object &holder = world.CreateObject("Fake");
	const Engine::Handle<Engine::Object> fake(holder);
	holder.AddComponent<Game::FakeController>();
	EXPECT_TRUE(Data().isTimelineFinished);
	world.Step(Frame);
	EXPECT_FALSE(fake);
}

}  // namespace

// --- The match's content --------------------------------------------------------------------------

namespace {

struct ReachCase {
	const char *projectile;
	// Height of the drop above the slot.
	float height;
	bool touchesStanding;
	bool touchesMidJump;
	bool touchesAtTop;
};

class ControllerPvEContentReach : public GameWorld, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ControllerPvEContentReach, GroundDropsMustBeJumpedMidHeightOnesDuckedOrClearedAtTheTop)
{
	const ReachCase c = GetParam();
	Engine::Object &slot = world.CreateObject("Slot");
	slot.GetTransform().SetPosition({0, Game::GameContent::PlanetRadius, 0});
	Engine::Object &runner = world.Instantiate(*world.GetResources().FindTemplate("Chicken"), &slot);
	Engine::Object &hazard =
		world.Instantiate(*world.GetResources().FindTemplate(c.projectile), slot.GetTransform().TransformPoint({0, c.height, 0}), Engine::Quat::Identity());
	hazard.GetTransform().SetLocalScale(Engine::Vec3::One() * Game::ProjectileController::GrownScale);
	const auto *body = runner.GetComponent<Engine::CircleCollider>();
	const auto *other = hazard.GetComponent<Engine::CircleCollider>();
	ASSERT_TRUE(body && other);
	auto touches = [&](float y) {
		runner.GetTransform().SetLocalPosition({0, y, 0});
		return (body->WorldCenter() - other->WorldCenter()).Length() < body->WorldRadius() + other->WorldRadius();
	};
	EXPECT_EQ(touches(0), c.touchesStanding);
	bool midJump = false;
	for (float y = 0.9f; y < 3.0f; y += 0.1f) {
		midJump = midJump || touches(y);
	}
	EXPECT_EQ(midJump, c.touchesMidJump);
	EXPECT_EQ(touches(Game::JumpModel::Top), c.touchesAtTop);
	// A ground drop is cleared within a few frames of the jump.
	if (c.touchesStanding) {
		EXPECT_FALSE(touches(0.9f));
	}
}

INSTANTIATE_TEST_SUITE_P(ControllerContent, ControllerPvEContentReach,
	::testing::Values(ReachCase{"Projectile_Egg", 0, true, false, false}, ReachCase{"Projectile_Shit", 0, true, false, false},
		ReachCase{"Projectile_Pumpkin", 0.5f, true, false, false}, ReachCase{"Projectile_Snowball", 0, true, false, false}, ReachCase{"Grave", 0, true, false, false},
		ReachCase{"Obstacle", 0, true, false, false}, ReachCase{"Bomb", 0, true, false, false}, ReachCase{"Projectile_Rocket", 2.6f, false, true, false},
		ReachCase{"Projectile_Ghost", 2.0f, false, true, false},
		// A shield pick-up floats where only a jump reaches it, on the way up.
		ReachCase{"ShieldPickUp", 3.6f, false, true, false}),
	[](const ::testing::TestParamInfo<ReachCase> &info) { return std::string(info.param.projectile); });

class ControllerPvEContentBots : public GameWorld, public ::testing::WithParamInterface<const char *> {};

TEST_P(ControllerPvEContentBots, ABotJumpsOverAGroundHazardComingAtIt)
{
	LoadGame();
	ControllerPvE &match = *ControllerPvE::Instance();
	Data().isTimelineFinished = true;
	Data().canCreateProjectile = false;
	Game::PlayerController &bot = Runner(match.playerList[1]);
	const Engine::Handle<Engine::Object> botObject(bot.GetObject());
	// The hazard lies on the ground 30 degrees before the bot's slot, the side the planet brings it from.
	const Engine::Transform &slot = *match.enemyPositions[1];
	const float angle = std::atan2(slot.Position().y, slot.Position().x) - 30 * Engine::DegToRad;
	const float r = Game::GameContent::PlanetRadius;
	Engine::Object &hazard = world.Instantiate(*world.GetResources().FindTemplate(GetParam()), {r * std::cos(angle), r * std::sin(angle), 0},
		Engine::Quat::AboutZ(angle * Engine::RadToDeg - 90));
	const Engine::Handle<Engine::Object> hazardObject(hazard);
	float highest = 0;
	for (int frame = 0; frame < 60 * 4 && botObject; ++frame) {
		world.Step(Frame);
		if (botObject)
			highest = std::max(highest, botObject->GetTransform().LocalPosition().y);
	}
	EXPECT_TRUE(botObject) << "the bot ran into it";
	EXPECT_GT(highest, 2.0f);
	// It went on past the bot.
	if (hazardObject) {
		const Engine::Vec3 at = hazardObject->GetTransform().Position();
		EXPECT_GT(std::atan2(at.y, at.x), std::atan2(slot.Position().y, slot.Position().x));
	}
}

INSTANTIATE_TEST_SUITE_P(ControllerContent, ControllerPvEContentBots, ::testing::Values("Projectile_Egg", "Projectile_Shit", "Projectile_Pumpkin", "Grave"),
	[](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace
