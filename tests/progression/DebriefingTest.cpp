/*
 * Checks what the results window shows and banks after a match, mostly with an outcome set by hand
 * and once with a match that plays itself. The hand-set tests fill the data and call SetMatch
 * before Open, because opening banks the first half of the score and paints the table at once.
 * ContinueToLobby, or quitting, then adds the second half and the coins. In between, the clock is
 * run to fixed moments, so the tests depend on the window's animation times as well as on its
 * sums.
 */
#include "progression/Debriefing.h"
#include "content/Economy.h"
#include "data/DataController.h"
#include "engine/NumberText.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/presentation/MatchScreenContent.h"
#include "game/presentation/Scoreboard.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/PresentationContent.h"
#include "services/analytics/LocalAttributionAnalytics.h"
#include "tests/game/presentation/PresentationWorld.h"
#include "tests/progression/ResultsWorld.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Game::Debriefing;

struct DebriefingTest : ::testing::Test, ResultsWorld {
	static std::string CoinsText(const Debriefing &w, int row) { return w.playerCoinsBlock[row]->GetComponentInChildren<Engine::Text>(true)->text; }
	static bool Active(const Engine::Handle<Engine::Object> &o) { return o->ActiveSelf(); }
	// Reads the analytics file back, one JSON object per line, and keeps those whose name matches.
	// A line that is not JSON throws out of parse and fails the test.
	std::vector<nlohmann::json> Sent(const std::string &name)
	{
		std::vector<nlohmann::json> lines;
		std::ifstream in(dir / Game::LocalAttributionAnalytics::FileName);
		for (std::string line; std::getline(in, line);)
			if (auto json = nlohmann::json::parse(line); json["name"] == name)
				lines.push_back(json);
		return lines;
	}
};

// One finished match. killed runs from the first runner out to the last, and the table fills from
// the bottom: with five runners, the entry at index 1 lands in row 3, which is fourth place.
// ownRow is thus place - 1.
struct ResultCase {
	const char *label;
	int runners, place, score;
	std::vector<std::string> killed;
	int ownRow;
	int streakBefore, streakAfter;
};

TEST_F(DebriefingTest, ResultsShowTheBonusBankTwiceTheScoreAndPayThePlacesCoins)
{
	// Fourth place with a score of 101: the bonus is applied and rounded up before the doubling.
	const ResultCase cases[] = {
		{"five-runner win", 5, 1, 120, {"B1", "B2", "B3", "B4", "Player"}, 0, 3, 0},
		{"fourth place", 5, 4, 101, {"B1", "Player"}, 3, 0, 1},
		{"out first", 5, 5, 77, {"Player"}, 4, 1, 2},
	};
	for (const ResultCase &c : cases) {
		SCOPED_TRACE(c.label);
		ResultsWorld w;
		const Game::Economy &economy = Game::Economy::Of(w.world);
		const float bonus = economy.PlaceBonus(c.place, 1);
		// This is one half of the payout. For the win it is 120 x 5 x 2 = 1200, so the total goes
		// from 3000 to 4200 on opening and to 5400 on continuing.
		const float finalScore = std::ceil(static_cast<float>(c.score) * bonus) * 2;
		w.data.SetTotalScore(3000);
		w.data.SetCurrentCoins(500);
		w.data.losingStreak = c.streakBefore;
		w.SetMatch(c.runners, c.place, c.score, c.killed);
		Debriefing &results = w.Open();

		EXPECT_EQ(results.FinalScore(), finalScore);
		EXPECT_EQ(results.resultPlace->sprite, "Place_" + std::to_string(c.place));
		// The label shows the doubled multiplier, so a bonus of 5 reads x10.
		EXPECT_EQ(results.resultBonus->text, "x" + Engine::NumberText::General(bonus * 2));
		EXPECT_EQ(results.resultDistance->text, std::to_string(c.score));
		EXPECT_EQ(w.data.TotalScore(), 3000 + finalScore);  // the first half, at once
		EXPECT_EQ(results.playerName[c.ownRow]->text, "Player");
		EXPECT_FALSE(results.resultBonus->GetObject().ActiveSelf());
		w.RunFor(1.1);
		EXPECT_TRUE(results.resultBonus->GetObject().ActiveSelf());
		w.RunFor(0.7);
		EXPECT_EQ(results.resultDistance->text, Engine::NumberText::General(2 * finalScore));
		w.RunFor(0.5);
		EXPECT_EQ(CoinsText(results, c.ownRow), std::to_string(2 * economy.PlaceCoins(c.place))) << "the player's row shows twice its coins";

		results.ContinueToLobby();
		EXPECT_EQ(w.data.TotalScore(), 3000 + 2 * finalScore);
		EXPECT_EQ(results.FinalScore(), 0);
		EXPECT_EQ(w.data.CurrentCoins(), 500 + economy.BankedCoins(bonus));
		EXPECT_EQ(w.data.losingStreak, c.streakAfter);
		EXPECT_TRUE(w.data.firstDayGamePlayed);
		EXPECT_TRUE(Debriefing::scoresAdded);
	}
}

TEST_F(DebriefingTest, TheTableFillsUpwardAsTheBotsDieBehindTheWindow)
{
	data.SetTotalScore(3000);
	SetMatch(5, 5, 50, {"Player"});
	Debriefing &results = Open();
	EXPECT_EQ(results.repaintCounter, 1);
	const char *bots[] = {"Bo", "Cy", "Di", "Ed"};
	for (int k = 0; k < 4; ++k) {
		match->killedList.push_back(bots[k]);
		results.RepaintPlayerTable();
		// The player, out first, holds row 4. Bot k is entry k + 1 of the list and goes one row
		// higher than the one before, so Bo lands in fourth place and Ed in first.
		const int row = 3 - k;
		EXPECT_EQ(results.playerName[row]->text, bots[k]);
		EXPECT_TRUE(Active(results.playerCoinsBlock[row]));
		EXPECT_EQ(results.playerNameBlock[row]->GetTransform().LocalScale().x, 0);  // it pops in
		RunFor(1.9);
		EXPECT_EQ(CoinsText(results, row), std::to_string(Game::Economy::Of(world).PlaceCoins(row + 1)));
	}
	EXPECT_EQ(results.repaintCounter, 5);
	EXPECT_EQ(CoinsText(results, 4), std::to_string(2 * Game::Economy::Of(world).PlaceCoins(5))) << "the player's row";
	// An entry without a name paints nothing but is counted; the counter stops at 5.
	match->killedList.push_back("");
	results.RepaintPlayerTable();
	EXPECT_EQ(results.repaintCounter, 5);
}

TEST_F(DebriefingTest, AThreeRunnerMatchHidesRowsFourAndFiveAndShortensTheTable)
{
	// The layout follows the match's runners: a five-runner PvP match below the threshold shows all five.
	const struct {
		float total;
		bool five;
	} cases[] = {{2499, false}, {2500, true}, {0, true}};
	for (const auto &c : cases) {
		SCOPED_TRACE(testing::Message() << c.total << (c.five ? " five" : " three"));
		ResultsWorld w;
		w.data.SetTotalScore(c.total);
		// Both lists put the player in row 2: first out of three, or third out of five.
		w.SetMatch(c.five ? 5 : 3, 3, 10, c.five ? std::vector<std::string>{"B", "C", "Player"} : std::vector<std::string>{"Player"});
		Debriefing &results = w.Open();
		EXPECT_EQ(Active(results.hiddenPlayers[0]), c.five);
		EXPECT_EQ(Active(results.hiddenPlayers[1]), c.five);
		const Engine::Vec2 size = results.playerTable->sizeDelta;
		// The short size must appear with three runners and must not with five.
		EXPECT_EQ(size.y == 200 && size.x == 0, !c.five);
		EXPECT_EQ(results.playerName[2]->text, "Player");
	}
}

// The match is worth 120 x 5 x 2 = 1200. Only a larger value replaces the stored one, so an equal
// 1200 is no record and keeps its usual colour.
TEST_F(DebriefingTest, ANewRecordIsStoredShownInOrangeAndPulsesOnce)
{
	const struct {
		float stored;
		bool record;
		const char *shown;
	} cases[] = {{100, true, "1200"}, {5000, false, "5000"}, {1200, false, "1200"}};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.stored);
		ResultsWorld w;
		w.data.highscore = c.stored;
		w.SetMatch(5, 1, 120, {"B", "C", "D", "E", "Player"});
		Debriefing &results = w.Open();
		EXPECT_EQ(results.resultMaxDistance->text, c.shown);
		EXPECT_EQ(w.match->highscore, std::stof(c.shown));
		EXPECT_EQ(w.data.highscore, std::stof(c.shown));
		const Engine::Color orange{1, 0.64f, 0, 1};
		EXPECT_EQ(results.resultMaxDistance->color == orange, c.record);
		// The rows are in at 1.3 s; the record text then grows to 1.2 and back.
		w.RunFor(1.52);
		const float scale = results.resultMaxDistance->GetTransform().LocalScale().x;
		EXPECT_EQ(scale > 1.1f, c.record) << scale;
		w.RunFor(0.3);
		EXPECT_FLOAT_EQ(results.resultMaxDistance->GetTransform().LocalScale().x, 1);
	}
}

// Second place pays 50 x 3 x 2 = 300 a half and 60 coins: 3000 becomes 3300 on opening and 3600 on
// quitting, and 40 coins become 100.
TEST_F(DebriefingTest, QuittingOnTheResultsBanksTheSecondHalfAndTheCoinsIntoTheSettingsFile)
{
	data.SetTotalScore(3000);
	data.SetCurrentCoins(40);
	SetMatch(5, 2, 50, {"B", "C", "D", "Player"});
	Open();
	RunFor(1);
	ASSERT_EQ(data.TotalScore(), 3300);
	world.Quit();
	EXPECT_EQ(data.TotalScore(), 3600);
	EXPECT_EQ(data.CurrentCoins(), 100);

	// A second world on the same folder has to read the values back from disk, which shows that
	// quitting also saved them.
	Engine::World next{TestSupport::AssetsWorld(dir)};
	next.GetLog().SetEcho(false);
	Game::DataController &reloaded = Game::DataController::Instance();
	EXPECT_EQ(reloaded.TotalScore(), 3600);
	EXPECT_EQ(reloaded.CurrentCoins(), 100);
}

TEST_F(DebriefingTest, ContinuingSendsTheEndEventOnceAndCountsTheStreakOnce)
{
	data.SetTotalScore(1000);
	SetMatch(3, 2, 120, {"B", "Player"}, 1);
	Debriefing &results = Open();
	RunFor(0.5);
	results.ContinueToLobby();
	// The repeated call must change nothing; otherwise the streak would be 2 and the total would
	// pass 2440.
	results.ContinueToLobby();
	EXPECT_EQ(data.losingStreak, 1);
	EXPECT_EQ(data.TotalScore(), 1000 + 2 * 720);
	const auto sent = Sent("af_end_level");
	ASSERT_EQ(sent.size(), 1u);
	// Parameters are checked by position and as text, so reordering them in the event breaks these
	// lines. 2440 is the total after both halves, 1000 + 2 x 720.
	const auto &p = sent[0]["parameters"];
	// Continued within 1.7 s: the score text still shows the raw match score.
	EXPECT_EQ(p[1]["value"], "120");
	EXPECT_EQ(p[2]["value"], "True");
	EXPECT_EQ(p[3]["value"], "2440");
	EXPECT_EQ(p[4]["value"], "2");
	EXPECT_EQ(p[5]["value"], "1");
	EXPECT_EQ(Debriefing::ShownContinueButton(), nullptr);
}

// Each whole-number counter starts so close to its limit that the match would push it over: 60
// coins onto most - 5, 4 kills onto most - 1, one more loss onto most. Signed overflow is
// undefined in C++, so the sums have to be clamped. The float total stays put because 720 is far
// too small to alter the largest float.
TEST_F(DebriefingTest, BankedCountersStopAtTheirLargestValue)
{
	const int most = std::numeric_limits<int>::max();
	data.SetTotalScore(std::numeric_limits<float>::max());
	data.SetCurrentCoins(most - 5);
	data.totalKills = most - 1;
	data.losingStreak = most;
	SetMatch(3, 2, 120, {"B", "Player"}, 4);
	Debriefing &results = Open();
	RunFor(0.5);
	results.ContinueToLobby();
	EXPECT_EQ(data.CurrentCoins(), most);
	EXPECT_EQ(data.totalKills, most);
	EXPECT_EQ(data.losingStreak, most);
	EXPECT_EQ(data.TotalScore(), std::numeric_limits<float>::max());
}

// There is no button to find while it grows: nothing about 1.9 s after opening, and the full-size
// button at about 2.1 s.
TEST_F(DebriefingTest, TheContinueButtonCanBeTappedOnceItHasGrownIn)
{
	SetMatch(3, 1, 10, {"B", "C", "Player"});
	Debriefing &results = Open();
	EXPECT_EQ(Debriefing::ShownContinueButton(), nullptr);
	RunFor(1.9);
	EXPECT_EQ(Debriefing::ShownContinueButton(), nullptr);
	RunFor(0.2);
	Engine::Button *button = Debriefing::ShownContinueButton();
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->GetObject().GetTransform().LocalScale().x, 1);
	EXPECT_EQ(&button->GetObject(), results._continueButton.Get());
}

}  // namespace

namespace {

using Game::Debriefing;

// A whole match of the game scene with nobody at the controls, its results, and a tap on continue.
TEST(Debriefing, AMatchEndsOnTheResultsAndATapOnContinueBanksAndStartsTheNext)
{
	PresentationWorld w;
	// The match's, the match screen's and the results' content, and the game scene with its screen.
	Game::GameContent::Register(w.world);
	Game::PresentationContent::Register(w.world);
	Game::MatchScreenContent::RegisterGameScene(w.world);
	Platform::HeadlessDriver driver(w.world, PresentationWorld::FrameTime);
	Game::DataController &data = Game::DataController::Instance();
	// The scene is loaded by name, so RegisterGameScene has to come first.
	w.world.Scenes().Load(Game::GameScene::sceneName);

	// The wait is bounded at 60 x 400 = 24000 frames, so a match that never ends fails here
	// instead of hanging.
	ASSERT_TRUE(driver.RunUntil([] { return Debriefing::ShownContinueButton() != nullptr; }, 60 * 400));
	Game::ControllerPvE *match = Game::ControllerPvE::Instance();
	ASSERT_NE(match, nullptr);
	Game::Scoreboard *board = Game::Scoreboard::Instance();
	ASSERT_NE(board, nullptr);
	EXPECT_FALSE(board->Nicknames[0]->text.empty());
	Engine::Handle<Debriefing> results(Debriefing::Instance());
	// Place, score and bonus are copied before the tap, because continuing clears the score and
	// the scene change destroys the match.
	const int place = data.realPlayerPlace;
	const float finalScore = results->FinalScore();
	const float bonus = match->bonus;
	EXPECT_GT(finalScore, 0);
	EXPECT_EQ(data.TotalScore(), finalScore);
	EXPECT_EQ(results->resultDistance->text, Engine::NumberText::General(finalScore * 2));
	Engine::Handle<Game::ControllerPvE> first(match);

	Engine::Button *button = Debriefing::ShownContinueButton();
	// The tap goes through screen coordinates and pointer input, so it also checks that the button
	// can be hit there. The press and release happen in the frames RunUntil steps.
	driver.Tap(Engine::RectTransform::Of(button->GetObject()).ScreenCenter());
	ASSERT_TRUE(driver.RunUntil([&] { return !results; }, 60 * 5));
	EXPECT_EQ(data.TotalScore(), 2 * finalScore);
	EXPECT_EQ(data.CurrentCoins(), Game::Economy::Of(w.world).BankedCoins(bonus));
	EXPECT_EQ(data.losingStreak, place == 1 ? 0 : 1);
	// Two more frames let the scene change finish, after which the instance found belongs to the
	// next match.
	driver.RunFrames(2);
	EXPECT_FALSE(first);
	EXPECT_NE(Game::ControllerPvE::Instance(), nullptr);
}

}  // namespace
