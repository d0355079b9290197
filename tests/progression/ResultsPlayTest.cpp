/*
 * Plays one complete match without input, from loading the game scene to the results window, then
 * taps continue to see the banking and the start of the next match. The driver supplies the frames
 * throughout. The sums are read twice: once with half of the score banked, and again after the
 * tap, when the other half and the coins have been added.
 */
#include "tests/game/presentation/PresentationWorld.h"

#include "content/Economy.h"
#include "data/DataController.h"
#include "engine/NumberText.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameContent.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/presentation/MatchScreenContent.h"
#include "game/presentation/Scoreboard.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/Debriefing.h"
#include "progression/PresentationContent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Game::Debriefing;

// A whole match of the game scene with nobody at the controls, its results, and a tap on continue.
TEST(DebriefingPlay, AMatchEndsOnTheResultsAndATapOnContinueBanksAndStartsTheNext)
{
	PresentationWorld w;
	// The match's, the match screen's and the results' content, and the game scene with its screen.
	Game::GameContent::Register(w.world);
	Game::PresentationContent::Register(w.world);
	Game::MatchScreenContent::RegisterGameScene(w.world);
	Platform::HeadlessDriver driver(w.world, PresentationWorld::FrameTime);
	Game::DataController &data = Game::DataController::Instance();
	w.world.Scenes().Load(Game::GameScene::sceneName);

	// The limit of 24000 frames turns a match that never finishes into a failure.
	ASSERT_TRUE(driver.RunUntil([] { return Debriefing::ShownContinueButton() != nullptr; }, 60 * 400));
	Game::ControllerPvE *match = Game::ControllerPvE::Instance();
	ASSERT_NE(match, nullptr);
	Game::Scoreboard *board = Game::Scoreboard::Instance();
	ASSERT_NE(board, nullptr);
	EXPECT_FALSE(board->Nicknames[0]->text.empty());
	// A handle turns false when its object is destroyed, which is how the wait below sees the
	// window go and the last lines see the old match go.
	Engine::Handle<Debriefing> results(Debriefing::Instance());
	const int place = data.realPlayerPlace;
	const float finalScore = results->FinalScore();
	const float bonus = match->bonus;
	EXPECT_GT(finalScore, 0);
	// The total started at 0, so it equals the first half here.
	EXPECT_EQ(data.TotalScore(), finalScore);
	EXPECT_EQ(results->resultDistance->text, Engine::NumberText::General(finalScore * 2));
	Engine::Handle<Game::ControllerPvE> first(match);

	Engine::Button *button = Debriefing::ShownContinueButton();
	driver.Tap(Engine::RectTransform::Of(button->GetObject()).ScreenCenter());
	ASSERT_TRUE(driver.RunUntil([&] { return !results; }, 60 * 5));
	EXPECT_EQ(data.TotalScore(), 2 * finalScore);
	EXPECT_EQ(data.CurrentCoins(), Game::Economy::Of(w.world).BankedCoins(bonus));
	EXPECT_EQ(data.losingStreak, place == 1 ? 0 : 1);
	driver.RunFrames(2);
	// An instance exists in both matches, so the empty handle is what proves that a new controller
	// took over.
	EXPECT_FALSE(first);
	EXPECT_NE(Game::ControllerPvE::Instance(), nullptr);
}

}  // namespace
