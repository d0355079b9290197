/*
 * Opens notice windows from a small template and checks their text, their lifetime and their
 * silence in the log after closing. A second part checks that only the first of two notify
 * managers stays. The windows go through the fixture's window manager, while time moves only when
 * a test runs frames.
 */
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
using NotifyManagerTest = WindowWorld;

namespace {

// Builds a notice with a child text and wires it to notifyLabel, which the test reads after Init.
Engine::TemplateRef MakeNotice()
{
	return Engine::MakeTemplate("Notice", [](Engine::World &w) -> Engine::Object & {
		Engine::Object &root = w.CreateObject("Notice");
		auto &notice = root.AddComponent<Game::PopUpNotifyWindow>();
		Engine::Object &label = w.CreateObject("Label", &root);
		notice.notifyLabel = label.AddComponent<Engine::Text>();
		return root;
	});
}

TEST_F(NotifyManagerTest, ANoticeShowsItsKeysTextAndClosesTwoSecondsLaterOrEarlier)
{
	const struct {
		const char *key;
		double closeEarlyAt;  // < 0: left to itself
		double goneAfter;
	} cases[] = {{"not_enough_money", -1, 2.0}, {"no_such_key", -1, 2.0}, {"ok", 0.5, 0.5}};
	const Engine::TemplateRef notice = MakeNotice();
	for (const auto &c : cases) {
		SCOPED_TRACE(c.key);
		auto *shown = dynamic_cast<Game::PopUpNotifyWindow *>(manager.Open(notice, true, true));
		ASSERT_NE(shown, nullptr);
		shown->Init(c.key);
		EXPECT_EQ(shown->notifyLabel->text, Game::LocalizationSystem::Localize(c.key));
		// The window is destroyed while the test still refers to it, so its end is observed
		// through a handle.
		Engine::Handle<Game::PopUpNotifyWindow> handle(shown);
		if (c.closeEarlyAt >= 0) {
			RunFor(c.closeEarlyAt);
			handle->Back();
			Frames(1);
		} else {
			// Checked on both sides of the 2 s limit: present at 1.95 s, gone by 2.05 s.
			RunFor(c.goneAfter - 0.05);
			EXPECT_TRUE(handle);
			RunFor(0.1);
		}
		EXPECT_FALSE(handle);
		// With the log emptied, 2.5 s more carries the notice closed at 0.5 s past its 2 s limit;
		// a leftover timer acting on the closed window must log nothing.
		world.GetLog().Clear();
		RunFor(2.5);
		EXPECT_TRUE(world.GetLog().Entries().empty());
	}
	// The loop compares the label with Localize itself, so this pins one real text.
	EXPECT_EQ(Game::LocalizationSystem::Localize("not_enough_money"), "Not enough coins!");
}

TEST_F(NotifyManagerTest, ASecondNotifyManagerRemovesItself)
{
	Engine::Object &a = world.CreateObject("NotifyA");
	auto &kept = a.AddComponent<Game::NotifyManager>();
	Engine::Object &b = world.CreateObject("NotifyB");
	b.AddComponent<Game::NotifyManager>();
	Frames(1);
	EXPECT_EQ(Game::NotifyManager::Instance(), &kept);
	EXPECT_FALSE(a.IsDestroyed());
	EXPECT_EQ(Alive("NotifyB"), 0);
}

}  // namespace
