#include "tests/ui/WindowWorld.h"

#include "tests/ui/UiWorld.h"

#include "content/BackFader.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"
#include "ui/NotifyManager.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/UiManager.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

using Game::Window;
using Game::WindowManager;
using WindowManagerTest = WindowWorld;

namespace {

TEST_F(WindowManagerTest, TheWaitingTemplateOpensWithItsAnimationWhenTheOpenOneCloses)
{
	Window *shown = manager.Open(first, false, true);
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(&shown->GetObject().Parent()->GetTransform(), &canvas->GetTransform());
	EXPECT_EQ(Counts(shown).opened, 1);
	EXPECT_EQ(manager.Open(second, false, true), nullptr);
	EXPECT_EQ(Alive("Second"), 0);
	ASSERT_TRUE(manager.LastOpened());
	EXPECT_EQ(manager.LastOpened()->templ, second);
	EXPECT_FALSE(manager.LastOpened()->window);

	RunFor(0.5);
	EXPECT_FLOAT_EQ(Scale(shown), 1);
	const double opened = Now();
	shown->Close();
	EXPECT_EQ(Counts(shown).closed, 1);
	ASSERT_EQ(manager.stack.size(), 1u);
	Window *next = manager.stack[0].window.Get();
	ASSERT_NE(next, nullptr);
	EXPECT_EQ(next->GetObject().Name(), "Second");
	EXPECT_EQ(Counts(next).opened, 1);
	EXPECT_FLOAT_EQ(Scale(next), 0);
	Frames(1);
	EXPECT_EQ(Alive("First"), 0);

	// The opening animation: from 0 at once to 1.1 after 0.2 s, then 1 after 0.3 s.
	const struct {
		double at;
		float scale;
	} steps[] = {{0.2, 1.1f}, {0.3, 1.0f}};
	for (const auto &step : steps) {
		RunFor(opened + step.at - Now());
		EXPECT_NEAR(Scale(next), step.scale, 0.02f) << "at " << step.at;
	}
	next->Close();
	Frames(1);
	EXPECT_TRUE(manager.stack.empty());
}

TEST_F(WindowManagerTest, UniqueTemplatesReturnTheListedCopyAndUnforcedOpensWait)
{
	Window *listed = manager.Open(unique, false, true);
	ASSERT_NE(listed, nullptr);
	EXPECT_EQ(listed->UniqueWindowTemplate, unique);
	// A forced open of the same template returns the listed copy instead of making another.
	EXPECT_EQ(manager.Open(unique, true, true), listed);
	EXPECT_EQ(Alive("Unique"), 1);
	// An unforced open waits while the list is not empty, unique or not.
	EXPECT_EQ(manager.Open(unique, false, true), nullptr);
	EXPECT_EQ(manager.Open(first, false, true), nullptr);
	EXPECT_EQ(manager.stack.size(), 3u);
	// Forced windows never enter the list, so a forced unique copy does not block a second forced one.
	manager.CloseAll();
	EXPECT_EQ(Counts(listed).closed, 1);
	EXPECT_TRUE(manager.stack.empty());
	Window *a = manager.Open(unique, true, true);
	Window *b = manager.Open(unique, true, true);
	EXPECT_NE(a, b);
	EXPECT_TRUE(manager.stack.empty());
	// Closing a forced window only closes and destroys it.
	a->Close();
	a->Close();
	EXPECT_EQ(Counts(a).closed, 1);
	Frames(1);
	EXPECT_EQ(Alive("Unique"), 1);
	EXPECT_EQ(manager.Open(nullptr, true, true), nullptr);
}

TEST_F(WindowManagerTest, AListWhoseOpenWindowWentWithItsSceneStartsOver)
{
	world.Scenes().Register("Lobby", [](Engine::World &w) { w.CreateObject("LobbyCanvas").AddComponent<Engine::Canvas>(); });
	world.Scenes().Register("Game", [](Engine::World &w) { w.CreateObject("GameCanvas").AddComponent<Engine::Canvas>(); });
	world.Scenes().LoadNow("Lobby");
	Window *shown = manager.Open(first, false, true);
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->GetObject().Parent()->Name(), "LobbyCanvas");
	manager.Open(second, false, true);

	world.Scenes().Load("Game");
	Frames(1);
	// The manager lives on; the canvas of the new scene is found again; the list does not block.
	Window *again = manager.Open(first, false, true);
	ASSERT_NE(again, nullptr);
	EXPECT_EQ(again->GetObject().Parent()->Name(), "GameCanvas");
	EXPECT_EQ(Game::UiManager::Instance().MainCanvas()->GetObject().Name(), "GameCanvas");
	EXPECT_EQ(manager.stack.size(), 1u);
	EXPECT_EQ(Alive("Second"), 0);
}

}  // namespace
