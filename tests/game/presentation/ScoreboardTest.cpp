/*
 * Checks how the scoreboard lays out three or five slots, and how its death marks and kill badge
 * move over time. BoardWorld builds a single board from its template on a canvas, without a match.
 * A test sets the total score and enables the board, in that order, then reports deaths or kills
 * and steps the world to read scales and alphas at chosen moments. One test loads the whole game
 * instead and compares the board with the match's own runner count.
 */
#include "tests/game/GameWorld.h"
#include "tests/game/presentation/PresentationWorld.h"

#include "data/DataController.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/MatchScreenContent.h"
#include "game/presentation/Scoreboard.h"

#include <gtest/gtest.h>

namespace {

// Kept apart from the gtest fixture so that a test can also create further worlds of its own as
// plain locals.
struct BoardWorld : PresentationWorld {
	Game::DataController &data = Game::DataController::Instance();
	Game::Scoreboard *board = nullptr;

	BoardWorld()
	{
		// The template has to be registered before FindTemplate looks it up, since the result is
		// dereferenced at once.
		Game::MatchScreenContent::Register(world);
		Engine::Object &copy = world.Instantiate(*world.GetResources().FindTemplate("Scoreboard"), canvas);
		board = copy.GetComponent<Game::Scoreboard>();
	}
	// Enables the board as the match does when it starts.
	void StartMatch(float totalScore)
	{
		data.SetTotalScore(totalScore);
		board->SetEnabled(true);
	}
	static float Scale(const Engine::Component &c) { return c.GetTransform().LocalScale().x; }
};

struct ScoreboardTest : ::testing::Test, BoardWorld {};

TEST_F(ScoreboardTest, ThreeRunnerMatchesHideSlotsThreeAndFourAndNarrowTheBoard)
{
	EXPECT_EQ(Game::Scoreboard::Instance(), board);
	// The layout changes at a total score of 2500: 2499 still gives three slots, 2500 gives five.
	const struct {
		float total;
		bool fiveSlots;
		Engine::Vec2 size;
	} cases[] = {{0, false, {360, 0}}, {2499, false, {360, 0}}, {2500, true, {720, 160}}};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.total);
		// Each case gets its own world, so the layout set by the previous score cannot carry over.
		BoardWorld fresh;
		fresh.StartMatch(c.total);
		for (int slot = 0; slot < 5; ++slot)
			EXPECT_EQ(fresh.board->AvatarsArray[slot]->GetObject().ActiveInHierarchy(), slot < 3 || c.fiveSlots) << slot;
		const Engine::Vec2 size = Engine::RectTransform::Of(fresh.board->GetObject()).sizeDelta;
		EXPECT_EQ(size.x, c.size.x);
		EXPECT_EQ(size.y, c.size.y);
		// The shown slots stand centred on the board, whose centre the kill badge shares.
		Engine::Object &middle = *fresh.board->AvatarsArray[c.fiveSlots ? 2 : 1]->GetObject().Parent();
		// Slots count from 0, so the middle one is index 1 of three or index 2 of five.
		EXPECT_FLOAT_EQ(Engine::RectTransform::Of(middle).AnchoredPosition().x, 0);
		EXPECT_FLOAT_EQ(Engine::RectTransform::Of(fresh.board->GetObject()).AnchoredPosition().x, 0);
	}
}

using ScoreboardInMatch = GameTest::GameWorld;

// A new player in a PvP match plays five runners, and the board shows all five.
TEST_F(ScoreboardInMatch, ThePvPMatchOfANewPlayerShowsFiveSlotsOnTheBoard)
{
	Game::MatchScreenContent::Register(world);
	Game::MatchScreenContent::RegisterGameScene(world);
	for (const Game::GameMode mode : {Game::GameMode::PvE, Game::GameMode::PvP}) {
		SCOPED_TRACE(static_cast<int>(mode));
		// A score of 0 alone gives three slots, as the test above shows, so the five in PvP must
		// come from the mode.
		Data().SetTotalScore(0);
		Data().currentMode = mode;
		LoadGame();
		const Game::ControllerPvE *match = Game::ControllerPvE::Instance();
		const Game::Scoreboard *board = Game::Scoreboard::Instance();
		ASSERT_TRUE(match && board);
		int shown = 0;
		for (const auto &avatar : board->AvatarsArray)
			shown += avatar->GetObject().ActiveInHierarchy();
		EXPECT_EQ(match->startEnemyCount, mode == Game::GameMode::PvP ? 5 : 3);
		EXPECT_EQ(shown, match->startEnemyCount);
	}
}

TEST_F(ScoreboardTest, ADeathPopsTheMarkAndFlashesTheCross)
{
	StartMatch(3000);
	Engine::RectTransform &grave = *board->graves[2];
	Engine::Image &cross = *board->crosses[2];
	const double start = Now();
	board->PlayerDeath(2);
	const struct {
		double at;
		float scale;
		float alphaMin, alphaMax;
	} steps[] = {{0.1, 1.2f, 0.99f, 1}, {0.15, 1.0f, 0.99f, 1}, {0.5, 1.0f, 0.99f, 1}, {1.1, 1.0f, 0.01f, 0.9f}, {1.75, 1.0f, 0, 0}};
	for (const auto &s : steps) {
		// Times count from the death, not from the previous step, so rounding to whole frames does
		// not add up. Going from 0.1 to 0.15 runs about 0.05.
		RunFor(start + s.at - Now());
		SCOPED_TRACE(s.at);
		EXPECT_NEAR(Scale(grave), s.scale, 0.03f);
		EXPECT_GE(cross.color.a, s.alphaMin);
		EXPECT_LE(cross.color.a, s.alphaMax);
	}
	// The other slots stay as they were; an id without a slot is logged.
	EXPECT_EQ(Scale(*board->graves[1]), 0);
	// Five slots have the ids 0 to 4, so 7 has no mark.
	board->PlayerDeath(7);
	EXPECT_EQ(world.GetLog().Count("no death mark for runner 7"), 1);
}

TEST_F(ScoreboardTest, ASecondKillFinishesTheRunningBadgeAndShowsTheNextInFull)
{
	StartMatch(3000);
	Engine::Image &badge = *board->announcer;
	board->PlayerKill();
	RunFor(0.3);
	EXPECT_EQ(badge.sprite, "Kill_1");
	EXPECT_GT(Scale(badge), 0.9f);
	// The first badge is only 0.3 into its 1.4 of animation here, so this kill has to cut it
	// short.
	board->PlayerKill();
	EXPECT_EQ(board->anonIndex, 2);
	EXPECT_EQ(badge.sprite, "Kill_2");
	EXPECT_FLOAT_EQ(badge.color.a, 1);
	EXPECT_FLOAT_EQ(Scale(badge), 0);
	RunFor(0.1);
	EXPECT_NEAR(Scale(badge), 1.4f, 0.05f);
	EXPECT_FLOAT_EQ(badge.color.a, 1);
	// 0.1 up, 0.1 down, 0.7 wait, 0.5 fade: hidden and whole again at the end.
	RunFor(1.1);
	// This is 1.2 after the second kill. The fade runs from 0.9 to 1.4, so it is past its middle;
	// the next 0.25 leads to 1.45, just beyond its end.
	EXPECT_LT(badge.color.a, 0.5f);
	RunFor(0.25);
	EXPECT_FLOAT_EQ(Scale(badge), 0);
	EXPECT_FLOAT_EQ(badge.color.a, 1);

	// More kills than badges show the last one and say so.
	for (int k = 0; k < 4; ++k)
		board->PlayerKill();
	// Two kills before and four now make six, one more than the last badge.
	EXPECT_EQ(badge.sprite, "Kill_5");
	EXPECT_EQ(world.GetLog().Count("no kill badge 6"), 1);
}

}  // namespace
