/*
 * Checks single windows rather than the list that holds them: their scale without animation, the
 * close permission, the backdrop's fade and the opening sound. Windows are opened forced from
 * templates, so none has to wait for another. Two fixtures are used, since the sound test needs an
 * output that records each voice started.
 */
#include "ui/Window.h"
#include "content/BackFader.h"
#include "content/ContentLoader.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"
#include "tests/ui/SoundWorld.h"
#include "tests/ui/UiWorld.h"
#include "tests/ui/WindowWorld.h"
#include "ui/AudioController.h"
#include "ui/CoinCountSound.h"
#include "ui/NotifyManager.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/UiManager.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Game::Window;
using Game::WindowManager;
using WindowTest = WindowWorld;
using WindowSounds = SoundWorld;

namespace {

TEST_F(WindowTest, WithoutAnimationTheCopyShowsAtItsTemplatesScale)
{
	Window *shown = manager.Open(MakeWindow("Half", false, 0.5f), true, false);
	EXPECT_FLOAT_EQ(Scale(shown), 0.5f);
	// Half a second is enough for the opening animation to finish, so a scale still at 0.5 shows
	// that none ran.
	RunFor(0.5);
	EXPECT_FLOAT_EQ(Scale(shown), 0.5f);
}

TEST_F(WindowTest, ClosePanelClosesOnlyWhenAllowed)
{
	for (bool allowed : {true, false}) {
		Window *shown = manager.Open(first, true, false);
		shown->closePanel = allowed;
		shown->ClosePanel();
		EXPECT_EQ(Counts(shown).closed, allowed ? 1 : 0);
		// IsDestroyed is already true right after the call, with no frame in between.
		EXPECT_EQ(shown->GetObject().IsDestroyed(), allowed);
	}
}

TEST_F(WindowTest, TheBackdropFadesInEachTimeItShows)
{
	Engine::Object &backObject = world.CreateObject("Back", canvas);
	auto &image = backObject.AddComponent<Engine::Image>();
	backObject.SetActive(false);
	backObject.AddComponent<Game::BackFader>().back = image;
	for (int shown = 0; shown < 2; ++shown) {
		// Made opaque before each showing, so a fade that went on from the current alpha would
		// fail the check after one frame.
		image.color.a = 1;
		backObject.SetActive(true);
		Frames(1);
		// From 0, not from where it was.
		EXPECT_LT(image.color.a, 0.2f);
		// About 0.17 s after showing the fade is still under way; 0.2 s later it rests at its
		// final alpha of 0.85.
		RunFor(0.15);
		EXPECT_GT(image.color.a, 0.3f);
		EXPECT_LT(image.color.a, 0.85f);
		RunFor(0.2);
		EXPECT_FLOAT_EQ(image.color.a, 0.85f);
		backObject.SetActive(false);
	}
}

// A window that plays a sound of its own instead of the opening one.
class SilentWindow : public Game::Window {
public:
	// Set in the constructor, so the flag is in place before the manager opens the window.
	SilentWindow() { openSound = false; }
};

TEST_F(WindowSounds, OpeningAWindowSoundsButOneWithASoundOfItsOwnDoesNot)
{
	Game::WindowManager &manager = Game::WindowManager::Instance();
	ASSERT_TRUE(manager.Open(WindowOf<Game::Window>("Plain"), true, true));
	EXPECT_EQ(out.Count(opening), 1);
	ASSERT_TRUE(manager.Open(WindowOf<SilentWindow>("Banner"), true, true));
	// The recorder is not cleared between the two opens, so a count still at 1 means the second
	// added no opening sound.
	EXPECT_EQ(out.Count(opening), 1);
}

}  // namespace
