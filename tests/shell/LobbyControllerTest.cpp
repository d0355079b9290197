/*
 * Drives the lobby by direct calls, taps and drags, lets simulated time pass, and reads back the
 * carousel, texts, markers, mixer and saved files. Player data lives in Data(), which outlasts a
 * lobby, so values set before LoadLobby are picked up as it starts, while later changes need the
 * matching repaint call. The lobby keeps its own currentUnlocks, so tests that unlock characters
 * midway set it beside charactersUnlocked. Carousel turns take time, which is why a Run follows
 * each step before the result is read.
 */
#include "tests/shell/ShellWorld.h"

#include "content/Economy.h"
#include "data/DataController.h"
#include "data/SaveManager.h"
#include "engine/AnimationPlayer.h"
#include "engine/NumberFormat.h"
#include "engine/Transform.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/VisualChanger.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/NextRewardPreview.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/AFInAppEvents.h"
#include "services/analytics/LocalAttributionAnalytics.h"
#include "services/analytics/LocalSocialSdk.h"
#include "shell/SettingsWindow.h"
#include "shell/SwipeInput.h"
#include "ui/NotifyManager.h"
#include "ui/SceneLoader.h"
#include "ui/Window.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

using Game::LobbyController;

namespace {

class LobbyControllerTest : public GameTest::ShellWorld {
protected:
	// Returns the whole file as text, or an empty string if it can't be opened, so a search in a
	// missing file simply finds nothing.
	std::string ReadFile(const char *name) const
	{
		std::ifstream in(folder.path / name);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
};

TEST_F(LobbyControllerTest, NextAtTheLastPlaceShowsCharacterZeroAndTheAngleKeepsGrowing)
{
	LobbyController &lobby = LoadLobby();
	ASSERT_EQ(lobby.SkinPositions.size(), 9u);
	Data().charactersUnlocked = 8;
	// The lobby is already loaded, so its own count has to be raised along with the player data.
	lobby.currentUnlocks = 8;
	for (int step = 0; step < 9; ++step) {
		lobby.NextCharacter();
		lobby.NextCharacter();  // dropped: a step is still turning
		// Longer than one turn, so that the next step is accepted again.
		Run(1.5);
		EXPECT_FALSE(lobby.inRotate);
	}
	// Nine places stand 40 degrees apart, so nine steps add up to 360 and return to place 0. Had
	// the second calls not been dropped, the rotation would have reached 720.
	EXPECT_EQ(lobby.displayedSkin, 0);
	EXPECT_FLOAT_EQ(lobby.currentRotation, 360);
	EXPECT_NEAR(lobby.CarouselAngle(), 0, 0.01);
	lobby.PrevCharacter();
	Run(1.5);
	// Stepping back from place 0 wraps to place 8, and the rotation drops by 40 to 320.
	EXPECT_EQ(lobby.displayedSkin, 8);
	EXPECT_FLOAT_EQ(lobby.currentRotation, 320);
}

TEST_F(LobbyControllerTest, ADragEndingNearFullCircleSnapsToPlaceZero)
{
	LobbyController &lobby = LoadLobby();
	struct Case {
		float angle;
		int displayed;
		float snapped;
	};
	// The angle is divided by 40 and rounded, halves going to the even place. 355 gives 9, which
	// is 360 degrees and place 0 again; 21 gives 1 and 19 gives 0. The ties 60 and 100, at 1.5 and
	// 2.5, both end on place 2 at 80 degrees.
	for (const Case c : {Case{355, 0, 360}, Case{21, 1, 40}, Case{19, 0, 0}, Case{60, 2, 80}, Case{100, 2, 80}}) {
		lobby.currentUnlocks = 8;
		lobby.SetCarouselAngle(c.angle);
		lobby.Twist();
		Run(1.5);
		EXPECT_EQ(lobby.displayedSkin, c.displayed) << c.angle;
		EXPECT_FLOAT_EQ(lobby.currentRotation, c.snapped) << c.angle;
		// Taken modulo 360, because a carousel snapped to 360 stands where one at 0 does.
		EXPECT_NEAR(std::fmod(lobby.CarouselAngle(), 360.0f), std::fmod(c.snapped, 360.0f), 0.01) << c.angle;
	}
}

TEST_F(LobbyControllerTest, ALockedFrontCharacterIsNotSelectedAndPlayOnlyWarns)
{
	Data().currentCharacter = 0;
	LobbyController &lobby = LoadLobby();
	// With a count of 0 only character 0 is available, so the next place is a locked one.
	ASSERT_EQ(lobby.currentUnlocks, 0);
	lobby.NextCharacter();
	Run(1.5);
	EXPECT_EQ(lobby.displayedSkin, 1);
	// Turning changes which character is shown, but the selection and the stored choice stay on
	// the last unlocked one.
	EXPECT_EQ(lobby.selectedSkin, 0);
	EXPECT_EQ(Data().currentCharacter, 0);
	lobby.Play();
	EXPECT_TRUE(lobby.NoSkinWarning->ActiveSelf());
	Run(0.1);
	// The warning pops up to about 1.2 of its size after 0.1 s and has shrunk to nothing about a
	// second later.
	EXPECT_NEAR(lobby.NoSkinWarning->GetTransform().LocalScale().x, 1.2f, 0.05f);
	Run(1.0);
	EXPECT_NEAR(lobby.NoSkinWarning->GetTransform().LocalScale().x, 0, 1e-4);
	// Play on a locked character shows the warning and starts no scene change.
	EXPECT_FALSE(Game::SceneLoader::IsLoading());
}

TEST_F(LobbyControllerTest, LockedPlacesShowTheMysteryLookAndUnlockedOnesTheirWornSkin)
{
	LobbyController &lobby = LoadLobby();
	for (int i = 0; i < 9; ++i) {
		Engine::Transform *place = lobby.SkinPositions[static_cast<std::size_t>(i)].Get();
		// One child for each place, so a look left over from an earlier fill would show up as a
		// second child.
		ASSERT_EQ(place->GetObject().Children().size(), 1u) << i;
		auto *visual = place->GetObject().GetComponentInChildren<Game::VisualChanger>(true);
		ASSERT_NE(visual, nullptr);
		ASSERT_TRUE(visual->skinLock);
		// Only place 0 is unlocked at the start, so the lock shows on places 1 to 8.
		EXPECT_EQ(visual->skinLock->ActiveSelf(), i > 0) << i;
	}
}

TEST_F(LobbyControllerTest, ProgressTextAbbreviatesFromOneHundredThousand)
{
	struct Case {
		float total;
		int unlocked;
		const char *text;
	};
	LobbyController &lobby = LoadLobby();
	// The milestones are exposed as const. The cast lets the test fix the thresholds, so that the
	// expected texts don't depend on the game's content.
	auto &characters = const_cast<Game::CharacterList &>(*Data().milestones).characters;
	characters[0].scoreThreshold = 0;
	characters[1].scoreThreshold = 250000;
	// Below the abbreviation, the device's number format: here a decimal comma.
	Engine::NumberFormat::Of(world).SetDecimalSeparator(",");
	// The banked total only grows.
	for (const Case c : {Case{500, 0, "500/250k"}, Case{1234.5f, 0, "1234,5/250k"}, Case{123456.7f, 0, "123k/250k"}}) {
		Data().SetTotalScore(c.total);
		Data().charactersUnlocked = c.unlocked;
		// The milestones are worked out from the new total first, because DisplayNextMilestone
		// shows the current next one.
		Data().UpdateMilestones();
		lobby.DisplayNextMilestone();
		EXPECT_EQ(lobby.progressInfoText->text, c.text);
	}
	// A target of 0: only the progress.
	characters[1].scoreThreshold = 0;
	Data().UpdateMilestones();
	lobby.DisplayNextMilestone();
	// The total is still 123456.7 from the last case, hence 123k, now without a slash and target.
	EXPECT_EQ(lobby.progressInfoText->text, "123k");
}

TEST_F(LobbyControllerTest, TappingTheProgressShowsTheNextRewardWithItsChestCharacterAndProgress)
{
	// Set before the lobby loads, so that its progress text already reflects the score when the
	// preview copies it.
	Data().SetTotalScore(150);
	LobbyController &lobby = LoadLobby();
	ASSERT_TRUE(lobby.chestPreview);
	EXPECT_FALSE(lobby.chestPreview->ActiveSelf());
	lobby.ShowChestPreview();
	ASSERT_TRUE(lobby.chestPreview->ActiveSelf());
	const auto *preview = lobby.chestPreview->GetComponent<Game::NextRewardPreview>();
	ASSERT_NE(preview, nullptr);
	const Game::Milestone &next = *Data().nextMilestone;
	EXPECT_EQ(preview->chestImage->sprite, next.chestSprite.name);
	EXPECT_EQ(preview->currentMystery->sprite, next.characterSprite.name);
	// Checked on its own, since two empty texts would also pass the comparison on the next line.
	EXPECT_FALSE(lobby.progressInfoText->text.empty());
	EXPECT_EQ(preview->scoreInfo->text, lobby.progressInfoText->text);
	// The same call works as a toggle: a second one hides the preview.
	lobby.ShowChestPreview();
	EXPECT_FALSE(lobby.chestPreview->ActiveSelf());
}

TEST_F(LobbyControllerTest, TheLobbyHoldsOneNotifyManagerWithItsMarkersHidden)
{
	LoadLobby();
	const Game::NotifyManager *notify = Game::NotifyManager::Instance();
	ASSERT_NE(notify, nullptr);
	for (const auto *marker : {&notify->notifyCurrentCharacter, &notify->notifyNextCharacter, &notify->notifySettings}) {
		// Tells a marker that was never connected apart from one that is connected and hidden.
		ASSERT_TRUE(*marker);
		EXPECT_FALSE((*marker)->ActiveSelf());
	}
}

TEST_F(LobbyControllerTest, TheCollectionButtonRingsFromTheSkinPrice)
{
	LobbyController &lobby = LoadLobby();
	const int price = Game::Economy::Of(world).skinCost;
	// The limit itself counts: one coin short stays quiet, while exactly the price already rings.
	for (const int coins : {price - 1, price, price + 3000}) {
		Data().SetCurrentCoins(coins);
		lobby.RepaintCollection();
		// A repaint turns off a clip that is already playing, and the previous case may have left
		// one running. Stopping it and repainting once more makes every case start from a stopped
		// clip.
		lobby.coinsAnim->Stop();
		lobby.RepaintCollection();
		const bool rings = coins >= price;
		EXPECT_EQ(lobby.coinsCount->text, std::to_string(coins));
		EXPECT_EQ(lobby.collectionNotify->ActiveSelf(), rings) << coins;
		EXPECT_EQ(lobby.coinsAnim->IsPlaying("Ding_dong"), rings) << coins;
	}
	// A repaint while the clip plays stops it and hides the marker.
	lobby.RepaintCollection();
	EXPECT_FALSE(lobby.collectionNotify->ActiveSelf());
}

TEST_F(LobbyControllerTest, TheMixerFollowsTheSwitches)
{
	for (const bool on : {false, true}) {
		// The two switches are set to opposite values and then swapped, so a mix-up of the two
		// volumes can't go unnoticed. The lobby is loaded again for each pair, as it applies them
		// when it starts.
		Data().soundEnabled = on;
		Data().musicEnabled = !on;
		LoadLobby();
		// Starts at 1, which is neither of the expected levels of 0 and -80, so a value that was
		// not written can't pass.
		float effects = 1, music = 1;
		ASSERT_TRUE(world.GetAudio().Mixer().GetFloat(LobbyController::EffectsVolume, effects));
		ASSERT_TRUE(world.GetAudio().Mixer().GetFloat(LobbyController::MusicVolume, music));
		EXPECT_FLOAT_EQ(effects, on ? 0.0f : -80.0f);
		EXPECT_FLOAT_EQ(music, on ? -80.0f : 0.0f);
	}
}

TEST_F(LobbyControllerTest, ModeSwitchWrapsBothWays)
{
	LobbyController &lobby = LoadLobby();
	const char *expected[] = {"Endless", "PvP", "PvE", "PvP"};
	// The steps build on one another: three forward through Endless, PvP and PvE, then one back to
	// PvP.
	const int steps[] = {1, 1, 1, -1};
	for (int k = 0; k < 4; ++k) {
		lobby.SwitchNextMode(steps[k]);
		EXPECT_EQ(lobby.changeModeText->text, expected[k]);
		// Each switch also reaches the player data at once, not just the label.
		EXPECT_EQ(Data().currentMode, lobby.currentMode);
	}
}

TEST_F(LobbyControllerTest, EveryControlDoesWhatItShowsAndTheNextRunnerIsReachable)
{
	LobbyController &lobby = LoadLobby();
	// The fade-in covers the screen first.
	Run(1.6);
	// The collection window open in one view, by its title.
	auto view = [this](const char *titleKey) {
		const auto *window = world.FindObjectOfType<Game::CharacterInfoWindow>();
		return window && window->title && window->title->text == Game::LocalizationSystem::Localize(titleKey);
	};
	struct Case {
		const char *control;
		std::function<bool()> done;
	};
	// The order matters. ModePrev undoes ModeNext, and PrevButton undoes NextButton, so each
	// condition is still false just before its own tap.
	const Case cases[] = {
		// The next character's picture on the progress preview shows the runner to unlock next.
		{"NextCharacter", [&] { return view("next_runner") && world.FindObjectOfType<Game::CharacterInfoWindow>()->progressBar->ActiveSelf(); }},
		{"ProgressPreview", [&] { return lobby.chestPreview->ActiveSelf(); }},
		{"InfoButton", [&] { return view("info"); }},
		{"CollectionButton", [&] { return view("collection"); }},
		{"SettingsButton", [&] { return world.FindObjectOfType<Game::SettingsWindow>() != nullptr; }},
		{"ModeNext", [&] { return lobby.currentMode == Game::GameMode::Endless; }},
		{"ModePrev", [&] { return lobby.currentMode == Game::GameMode::PvE; }},
		{"NextButton", [&] { return lobby.displayedSkin == 1; }},
		{"PrevButton", [&] { return lobby.displayedSkin == 0; }},
	};
	for (const Case &c : cases) {
		// Without this a control that does nothing could pass because its result was already
		// there.
		EXPECT_FALSE(c.done()) << c.control << " before its tap";
		Tap(c.control);
		Run(1.0);
		EXPECT_TRUE(c.done()) << c.control;
		// Closes whatever the tap opened, up to three windows in turn, so that none of them covers
		// the next control.
		for (int open = 0; open < 3; ++open)
			if (Game::Window *window = world.FindObjectOfType<Game::Window>()) {
				window->Close();
				Run(0.5);
			}
	}
}

TEST_F(LobbyControllerTest, PlaySavesStartsTheSearchAndReportsStartLevelAndTheSocialActivation)
{
	LobbyController &lobby = LoadLobby();
	// The fade-in covers the screen first.
	Run(1.6);
	Tap("PlayButton");
	EXPECT_TRUE(Game::SceneLoader::IsLoading());
	// Long enough for the loading to finish and the game scene to become active. The lobby's
	// instance is gone by then, so the reference is not read after this point.
	Run(4.2);
	EXPECT_FALSE(Game::SceneLoader::IsLoading());
	EXPECT_EQ(world.Scenes().ActiveName(), "Game");
	EXPECT_EQ(Game::LobbyController::Instance(), nullptr);
	(void)lobby;
	// Both events are looked for in the files the two services write, one for the social
	// activation and one for the level start.
	EXPECT_NE(ReadFile(Game::LocalSocialSdk::FileName).find("activate_app"), std::string::npos);
	EXPECT_NE(ReadFile(Game::LocalAttributionAnalytics::FileName).find(Game::AFInAppEvents::START_LEVEL), std::string::npos);
}

TEST_F(LobbyControllerTest, ADragPastAnyScreenKeepsTheChoiceOnACharacterAndTheSaveInsideTheContent)
{
	LobbyController &lobby = LoadLobby();
	Run(1.6);
	// With all characters unlocked, whichever place the drag ends on can be stored as the choice,
	// so a bad index would reach the player data.
	Data().charactersUnlocked = 8;
	lobby.currentUnlocks = 8;
	// A pointer that reports a point beyond the float range (a double of -3.5e38 made a float).
	const float far = -std::numeric_limits<float>::infinity();
	Engine::Input &input = world.GetInput();
	input.QueuePress({540, 1000});
	world.Step(Frame);
	// The first two moves make an ordinary drag to the left, so the swipe is already under way
	// when the infinite point arrives.
	for (const float x : {500.0f, 400.0f, far}) {
		input.QueueMove({x, 1000});
		world.Step(Frame);
	}
	input.QueueRelease({far, 1000});
	world.Step(Frame);
	Run(1.5);
	EXPECT_GE(lobby.displayedSkin, 0);
	EXPECT_LT(lobby.displayedSkin, 9);
	// An infinity that got into the angle would stay there through later sums, and no valid place
	// could be worked out from it.
	EXPECT_TRUE(std::isfinite(lobby.CarouselAngle()));
	EXPECT_GE(Data().currentCharacter, 0);
	EXPECT_LE(Data().currentCharacter, 8);

	// Whatever set it, an index outside the characters is never written.
	Data().currentCharacter = std::numeric_limits<int>::min();
	Data().SaveProgress();
	// The saved data is JSON text stored inside a JSON field, so it is parsed twice. The index has
	// to fall within the character list although INT_MIN was set in memory.
	const auto saved = nlohmann::json::parse(nlohmann::json::parse(ReadFile(Game::SaveManager::FileName))["SavedData"].get<std::string>());
	EXPECT_GE(saved["currentSkin"].get<int>(), 0);
	EXPECT_LT(saved["currentSkin"].get<int>(), static_cast<int>(Data().milestones->characters.size()));
}

// On a phone's density the drag threshold is scaled once per lobby, however many lobbies came before, and
// the frame that crosses it only fixes the drag's direction; the next move turns the carousel.
TEST_F(LobbyControllerTest, TheCarouselDragsTheSameInEveryLobbyOnADenseScreen)
{
	world.GetScreen().SetSize(1260, 2730);
	world.GetScreen().SetDpi(420);
	for (int start = 1; start <= 5; ++start) {
		SCOPED_TRACE("lobby start " + std::to_string(start));
		LobbyController &lobby = LoadLobby();
		Run(1.6);
		// The same 26 on each of the five starts shows that the scaling does not build on the
		// previous lobby's result.
		EXPECT_EQ(world.GetEventSystem().dragThreshold, 26);
		Engine::Object *area = Find("DragArea");
		ASSERT_NE(area, nullptr);
		const auto &swipe = *area->GetComponent<Game::SwipeInput>();
		const Engine::Vec2 at = Engine::RectTransform::Of(*area).ScreenCenter();
		const float before = lobby.CarouselAngle();
		Engine::Input &input = world.GetInput();
		input.QueuePress(at);
		world.Step(Frame);
		// 60 pixels is well past the threshold of 26, so this move alone crosses it.
		input.QueueMove(at + Engine::Vec2{60, 0});
		world.Step(Frame);
		EXPECT_EQ(swipe.direction, Game::DraggedDirection::Right);
		// The signed difference within half a turn, so that passing from 0 to just below 360
		// counts as a small step back.
		auto turned = [&] { return std::remainder(lobby.CarouselAngle() - before, 360.0f); };
		EXPECT_NEAR(turned(), 0, 1e-3);
		input.QueueMove(at + Engine::Vec2{120, 0});
		world.Step(Frame);
		// The second move adds another 60 pixels, which turn the carousel by 60 times the frame
		// time times 10, negative for a drag to the right. The first 60 pixels are not made up
		// for.
		EXPECT_NEAR(turned(), -60 * Frame * 10, 1e-2);
		input.QueueRelease(at + Engine::Vec2{120, 0});
		world.Step(Frame);
		EXPECT_EQ(swipe.direction, Game::DraggedDirection::None);
		// Lets the carousel settle after the release before another lobby is loaded.
		Run(1);
	}
}

TEST(LobbyController, ConvertToDecibelOnIsZeroOffIsMinusEighty)
{
	// 0 dB leaves the level unchanged. Both 0 and a negative value count as off and give -80.
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(1), 0);
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(0), -80);
	EXPECT_FLOAT_EQ(Game::LobbyController::ConvertToDecibel(-1), -80);
}

}  // namespace
