/*
 * Checks the progress bar that turns a total score into a fill between two milestones and unlocks
 * a character when it is full. A bar built alone with MakeBar receives the points won and is
 * watched through its delay, its fill and its colour change. Other tests go through the whole
 * results window, where banking the second half can reach an unlock without the bar's animation.
 * The attribution file serves as the record of which unlocks were reported, and how often.
 */
#include "tests/progression/ResultsWorld.h"

#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/ProgressController.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/LocalAttributionAnalytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace {

using Game::ProgressController;

struct ProgressControllerTest : ::testing::Test, ResultsWorld {
	// Three characters with milestones at 0, 1000 and 3000 give two bars to fill, one 1000 points
	// wide and one 2000.
	ProgressControllerTest() : ResultsWorld({0, 1000, 3000}) {}

	// A bar like the results window's, on its own.
	ProgressController &MakeBar()
	{
		Engine::Object &bar = world.CreateObject("Bar", canvas);
		// The bar stays inactive until its images, text and sound are attached, so it does not
		// start with empty references.
		bar.SetActive(false);
		auto &progress = bar.AddComponent<ProgressController>();
		auto image = [&](const char *name, Engine::Color color) -> Engine::Image & {
			auto &i = world.CreateObject(name, &bar).AddComponent<Engine::Image>();
			i.type = Engine::Image::Type::Filled;
			i.color = color;
			return i;
		};
		progress.brighterFill = image("Bright", {0.5f, 1, 0.4f, 1});
		progress.darkerFill = image("Dark", {0.2f, 0.6f, 0.3f, 1});
		progress.milestonePreview = image("Preview", Engine::Color::White());
		progress.progressBarScore = world.CreateObject("Points", &bar).AddComponent<Engine::Text>();
		auto &sound = bar.AddComponent<Engine::AudioSource>();
		sound.clip = Engine::AudioClip{"Fill", {}, 1.2f};
		// A looping sound does not end by itself, so a silent source later means the bar stopped
		// it.
		sound.loop = true;
		progress.progressBarFillSound = sound;
		bar.SetActive(true);
		return progress;
	}
	static float Bright(const ProgressController &p) { return p.brighterFill->FillAmount(); }
	static float Dark(const ProgressController &p) { return p.darkerFill->FillAmount(); }
	static const std::string &Text(const ProgressController &p) { return p.progressBarScore->text; }
	// The names of the attribution events sent, in order.
	std::vector<std::string> Events()
	{
		std::vector<std::string> names;
		std::ifstream in(dir / Game::LocalAttributionAnalytics::FileName);
		for (std::string line; std::getline(in, line);)
			names.push_back(nlohmann::json::parse(line)["name"]);
		return names;
	}
	std::vector<std::string> Unlocks()
	{
		// The search is for unlocked_character, so af_unlocked_character_1 counts but the
		// collection's own af_character_unlocked does not.
		std::vector<std::string> names;
		for (std::string &name : Events())
			if (name.find("unlocked_character") != std::string::npos)
				names.push_back(std::move(name));
		return names;
	}
	int Journal(const std::string &event)
	{
		const std::vector<std::string> names = Events();
		return static_cast<int>(std::count(names.begin(), names.end(), event));
	}
	Game::CharacterInfoWindow *ShownCollection() { return world.FindObjectOfType<Game::CharacterInfoWindow>(); }
};

// The fill is (total - lower) / (upper - lower). With one character unlocked, 2000 gives (2000 -
// 1000) / 2000 = 0.5, while 800 lies below the range and gives 0. The upper end is not capped:
// 1500 of 1000 gives 1.5. With the last character unlocked the bar is full whatever the total.
TEST_F(ProgressControllerTest, TheFillFractionFollowsTheMilestonesAroundTheTotal)
{
	const struct {
		int unlocked;
		float total;
		float fill;
	} cases[] = {{0, 800, 0.8f}, {0, 1500, 1.5f}, {1, 800, 0}, {1, 2000, 0.5f}, {2, 5000, 1}, {2, 0, 1}};
	ProgressController &bar = MakeBar();
	for (const auto &c : cases) {
		data.charactersUnlocked = c.unlocked;
		EXPECT_FLOAT_EQ(bar.GetTargetFillAmount(c.total), c.fill) << c.unlocked << " " << c.total;
	}
	PresentationWorld bare;
	Engine::Object &lone = bare.world.CreateObject("Bar");
	EXPECT_EQ(lone.AddComponent<ProgressController>().GetTargetFillAmount(800), 0);
}

TEST_F(ProgressControllerTest, AMatchBelowTheMilestoneFillsTheBarAndStopsTheSound)
{
	data.SetTotalScore(800);
	ProgressController &bar = MakeBar();
	EXPECT_FLOAT_EQ(Dark(bar), 0.8f);
	// Waits are measured from this moment, so the frame rounding of one RunFor does not add to the
	// next.
	const double start = Now();
	bar.OnGameFinished(100);
	EXPECT_EQ(Text(bar), "800/1000");
	EXPECT_FLOAT_EQ(Bright(bar), 0.8f);
	// The bar waits first: silent at 0.95 s, filling at 1.6 s, done by 2.25 s.
	RunFor(start + 0.95 - Now());
	EXPECT_FALSE(bar.progressBarFillSound->IsPlaying());
	RunFor(start + 1.6 - Now());
	EXPECT_TRUE(bar.progressBarFillSound->IsPlaying());
	EXPECT_GT(Bright(bar), 0.8f);
	EXPECT_LT(Bright(bar), 0.9f);
	RunFor(start + 2.25 - Now());
	EXPECT_FLOAT_EQ(Bright(bar), 0.9f);
	EXPECT_FLOAT_EQ(Dark(bar), 0.8f);
	EXPECT_EQ(Text(bar), "900/1000");
	EXPECT_FALSE(bar.progressBarFillSound->IsPlaying());
	// The bright part takes the darker colour over a second.
	RunFor(1.0);
	EXPECT_EQ(bar.brighterFill->color, bar.darkerFill->color);
	EXPECT_EQ(data.charactersUnlocked, 0);
	EXPECT_EQ(ShownCollection(), nullptr);
}

// 800 + 300 = 1100 passes the milestone at 1000. The bar fills, unlocks one character and starts
// over with the remaining 100 of 2000, a fill of 0.05.
TEST_F(ProgressControllerTest, AFullBarUnlocksTheNextCharacterAndRunsTheRestIntoTheNextBar)
{
	data.SetTotalScore(800);
	ProgressController &bar = MakeBar();
	const double start = Now();
	bar.OnGameFinished(300);
	RunFor(start + 2.25 - Now());
	EXPECT_EQ(data.charactersUnlocked, 1);
	EXPECT_TRUE(bar.characterUnlocked);
	EXPECT_EQ(Unlocks(), std::vector<std::string>{"af_unlocked_character_1"});
	// The preview already points at the next goal, Runner2, while the window presents the one just
	// won, Runner1.
	EXPECT_EQ(bar.milestonePreview->sprite, "Sprites/Characters/Runner2");
	ASSERT_TRUE(data.currentMilestone);
	EXPECT_EQ(data.currentMilestone->scoreThreshold, 1000);
	// The rest of the points run into the next bar at once: 0/2000 to 100/2000.
	EXPECT_LT(Bright(bar), 0.05f);
	EXPECT_EQ(Dark(bar), 0);
	Game::CharacterInfoWindow *shown = ShownCollection();
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->characterName->text, "Runner1");
	RunFor(1.3);
	EXPECT_FLOAT_EQ(Bright(bar), 0.05f);
	EXPECT_EQ(Text(bar), "100/2000");
	EXPECT_EQ(data.charactersUnlocked, 1);
}

// The total of 800 is below the milestone already unlocked, so the shown points are 800 + 300 -
// 1000 = 100.
TEST_F(ProgressControllerTest, TheFirstTextAfterAnUnlockShowsThePointsAboveTheNewMilestone)
{
	data.charactersUnlocked = 1;
	data.UpdateMilestones();
	data.SetTotalScore(800);
	ProgressController &bar = MakeBar();
	bar.ImageFillLerp(300, 0);
	EXPECT_EQ(Text(bar), "100/2000");
	// Then it counts from 0.
	Frames(1);
	// stoi stops at the slash and yields the points alone.
	EXPECT_LT(std::stoi(Text(bar)), 10);
	RunFor(1.3);
	EXPECT_EQ(Text(bar), "100/2000");
}

TEST_F(ProgressControllerTest, LeavingBeforeTheBarFillsUnlocksAtOnceAndShowsTheCharacterInTheLobby)
{
	// ContinueToLobby changes to this scene, and the character window needs its canvas as a
	// parent.
	world.Scenes().Register("Lobby", [](Engine::World &w) { w.CreateObject("LobbyCanvas").AddComponent<Engine::Canvas>(); });
	data.SetTotalScore(800);
	SetMatch(3, 1, 15, {"B", "C", "Player"});  // 15 x 5, doubled: 150 a half
	Game::Debriefing &results = Open();
	EXPECT_EQ(data.TotalScore(), 950);
	// One second is over before the bar has filled, so the unlock has to come from banking the
	// second half, 950 + 150 = 1100.
	RunFor(1);
	results.ContinueToLobby();
	EXPECT_EQ(data.TotalScore(), 1100);
	EXPECT_EQ(data.charactersUnlocked, 1);
	EXPECT_EQ(Unlocks(), std::vector<std::string>{"af_unlocked_character_1"});
	RunFor(1.9);
	EXPECT_EQ(world.Scenes().ActiveName(), "Lobby");
	EXPECT_EQ(ShownCollection(), nullptr);
	RunFor(0.2);
	Game::CharacterInfoWindow *shown = ShownCollection();
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->GetObject().Parent()->Name(), "LobbyCanvas");
	EXPECT_EQ(shown->characterName->text, "Runner1");
}

// The total passes both 1000 and 3000, yet one match may unlock only one character.
TEST_F(ProgressControllerTest, OneMatchUnlocksOneCharacterThroughTwoMilestonesAndBothPaths)
{
	data.SetTotalScore(800);
	SetMatch(3, 1, 120, {"B", "C", "Player"});  // 1200 a half: 2000 after the first, 3200 after both
	Game::Debriefing &results = Open();
	// The bar fills (2000 of 0..1000), unlocks, refills past 3000 and then settles full.
	RunFor(8);
	EXPECT_EQ(data.charactersUnlocked, 1);
	EXPECT_EQ(Unlocks(), std::vector<std::string>{"af_unlocked_character_1"});
	ProgressController &bar = *ProgressController::Instance();
	EXPECT_FLOAT_EQ(Bright(bar), 1);
	EXPECT_FALSE(bar.progressBarFillSound->IsPlaying());
	RunFor(5);
	EXPECT_EQ(Unlocks().size(), 1u);
	// Banking the rest reaches the next milestone too: the presentation repeats, but neither the unlock
	// nor its events (the bar's and the collection's) are counted twice.
	results.ContinueToLobby();
	EXPECT_EQ(data.TotalScore(), 3200);
	EXPECT_EQ(data.charactersUnlocked, 1);
	RunFor(2.5);
	EXPECT_NE(ShownCollection(), nullptr);
	EXPECT_EQ(Unlocks(), std::vector<std::string>{"af_unlocked_character_1"});
	EXPECT_EQ(Journal("af_character_unlocked"), 1);
}

TEST_F(ProgressControllerTest, TheBarShowsItsFinishedStateOnceEveryCharacterIsUnlocked)
{
	ProgressController &bar = MakeBar();
	bar.finishedSprite = "Crown";
	data.SetTotalScore(1200);
	data.charactersUnlocked = 1;
	data.UpdateMilestones();
	bar.SetProgressbarText();
	EXPECT_EQ(Text(bar), "200/2000");
	EXPECT_EQ(bar.milestonePreview->sprite, "");
	// Nothing left to count toward: a full bar that says so, beside its picture rather than a blank one.
	const std::string finished = Game::LocalizationSystem::Localize(ProgressController::FinishedKey);
	// The wording is pinned here first; a missing key would otherwise give both sides of the later
	// checks the same wrong text.
	EXPECT_EQ(finished, "All runners unlocked!");
	data.charactersUnlocked = 2;
	data.UpdateMilestones();
	bar.SetProgressbarText();
	EXPECT_EQ(Text(bar), finished);
	EXPECT_EQ(bar.milestonePreview->sprite, "Crown");
	bar.OnGameFinished(500);
	EXPECT_EQ(Text(bar), finished);
	RunFor(3);
	EXPECT_EQ(Text(bar), finished);
	EXPECT_FLOAT_EQ(Bright(bar), 1);
	EXPECT_FLOAT_EQ(Dark(bar), 1);
	EXPECT_EQ(bar.milestonePreview->sprite, "Crown");
	EXPECT_EQ(data.charactersUnlocked, 2);
	// With nobody left to unlock, the call leaves the count alone and sends no unlock event.
	bar.UnlockCharacter();
	EXPECT_EQ(data.charactersUnlocked, 2);
	EXPECT_TRUE(Unlocks().empty());
}

}  // namespace
