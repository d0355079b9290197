/*
 * Checks how WindowManager opens, queues and closes windows built from small templates, and how
 * notices, the backdrop and NotifyManager behave around it. An unforced open joins the manager's
 * list, where the front entry is shown and later ones wait as templates without a window; closing
 * the shown one opens the next. A forced open shows at once and stays out of the list. Closing
 * calls OnClose right away, but the object leaves the world only when a frame runs, so tests read
 * counters first and count live objects after Frames().
 */
#include "tests/game/presentation/PresentationWorld.h"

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

namespace {

// A window that counts its open and close calls.
class CountingWindow : public Window {
public:
	int opened = 0;
	int closed = 0;
	void OnOpen() override { ++opened; }
	void OnClose() override { ++closed; }
};

// Builds a template whose root has the given scale and a CountingWindow. The settings are captured
// by value, as the manager may build the copy long after this returns.
Engine::TemplateRef MakeWindow(const std::string &name, bool unique = false, float scale = 1)
{
	return Engine::MakeTemplate(name, [name, unique, scale](Engine::World &w) -> Engine::Object & {
		Engine::Object &root = w.CreateObject(name);
		root.GetTransform().SetLocalScale({scale, scale, scale});
		root.AddComponent<CountingWindow>().uniqueWindow = unique;
		return root;
	});
}

struct WindowFixture : ::testing::Test, PresentationWorld {
	WindowManager &manager = WindowManager::Instance();
	Engine::TemplateRef first = MakeWindow("First");
	Engine::TemplateRef second = MakeWindow("Second");
	Engine::TemplateRef unique = MakeWindow("Unique", true);

	static float Scale(const Window *w) { return w->GetTransform().LocalScale().x; }
	// The cast is unchecked, so pass only windows made by MakeWindow().
	static CountingWindow &Counts(Window *w) { return *static_cast<CountingWindow *>(w); }
	// Windows of a template name alive in the world.
	int Alive(const std::string &name)
	{
		int n = 0;
		for (const auto &o : world.Objects())
			n += o->Name() == name && !o->IsDestroyed() && o->GetComponent<Window>();
		return n;
	}
};

TEST_F(WindowFixture, TheWaitingTemplateOpensWithItsAnimationWhenTheOpenOneCloses)
{
	Window *shown = manager.Open(first, false, true);
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(&shown->GetObject().Parent()->GetTransform(), &canvas->GetTransform());
	EXPECT_EQ(Counts(shown).opened, 1);
	// Null here means that the request waits, not that it failed: the entry holds the template,
	// and no copy exists in the world yet.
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
	// The closed window has left the list and the waiting template has been built within the same
	// call, before a frame runs. Its scale of 0 is the start of the animation.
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
		// Runs to a time measured from the close, not for a fixed step, so rounding to whole
		// frames does not add up between the two checks.
		RunFor(opened + step.at - Now());
		EXPECT_NEAR(Scale(next), step.scale, 0.02f) << "at " << step.at;
	}
	next->Close();
	Frames(1);
	EXPECT_TRUE(manager.stack.empty());
}

TEST_F(WindowFixture, UniqueTemplatesReturnTheListedCopyAndUnforcedOpensWait)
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
	// One window shown and two requests waiting.
	EXPECT_EQ(manager.stack.size(), 3u);
	// Forced windows never enter the list, so a forced unique copy does not block a second forced one.
	manager.CloseAll();
	EXPECT_EQ(Counts(listed).closed, 1);
	EXPECT_TRUE(manager.stack.empty());
	Window *a = manager.Open(unique, true, true);
	// No copy is listed now, so the unique template gives a second window rather than returning
	// the first.
	Window *b = manager.Open(unique, true, true);
	EXPECT_NE(a, b);
	EXPECT_TRUE(manager.stack.empty());
	// Closing a forced window only closes and destroys it.
	a->Close();
	// A second close in the same frame must do nothing, so the counter stays at 1.
	a->Close();
	EXPECT_EQ(Counts(a).closed, 1);
	Frames(1);
	// Only the second forced copy is left; the listed one and the first forced one are gone.
	EXPECT_EQ(Alive("Unique"), 1);
	// A null template gives a null window instead of failing.
	EXPECT_EQ(manager.Open(nullptr, true, true), nullptr);
}

// The 0.5 scale shows that the copy keeps its template's size, both at once and after the time an
// animation would take.
TEST_F(WindowFixture, WithoutAnimationTheCopyShowsAtItsTemplatesScale)
{
	Window *shown = manager.Open(MakeWindow("Half", false, 0.5f), true, false);
	EXPECT_FLOAT_EQ(Scale(shown), 0.5f);
	RunFor(0.5);
	EXPECT_FLOAT_EQ(Scale(shown), 0.5f);
}

TEST_F(WindowFixture, ClosePanelClosesOnlyWhenAllowed)
{
	// The window that may not close stays open, which blocks nothing because these opens are
	// forced.
	for (bool allowed : {true, false}) {
		Window *shown = manager.Open(first, true, false);
		shown->closePanel = allowed;
		shown->ClosePanel();
		EXPECT_EQ(Counts(shown).closed, allowed ? 1 : 0);
		EXPECT_EQ(shown->GetObject().IsDestroyed(), allowed);
	}
}

TEST_F(WindowFixture, AListWhoseOpenWindowWentWithItsSceneStartsOver)
{
	world.Scenes().Register("Lobby", [](Engine::World &w) { w.CreateObject("LobbyCanvas").AddComponent<Engine::Canvas>(); });
	world.Scenes().Register("Game", [](Engine::World &w) { w.CreateObject("GameCanvas").AddComponent<Engine::Canvas>(); });
	world.Scenes().LoadNow("Lobby");
	Window *shown = manager.Open(first, false, true);
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->GetObject().Parent()->Name(), "LobbyCanvas");
	// Left waiting on purpose: it must be dropped with the old scene and not open in the new one.
	manager.Open(second, false, true);

	// Load() takes effect as frames run, so one frame passes before the new scene is used. The
	// shown window is destroyed with its scene and never closed through the manager.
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

TEST_F(WindowFixture, ANoticeShowsItsKeysTextAndClosesTwoSecondsLaterOrEarlier)
{
	// A known key, an unknown key and an early close. An unknown key must still show whatever
	// Localize() gives for it and time out like the others.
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
		// The handle turns false once the window is destroyed, so it can be tested where the raw
		// pointer could not.
		Engine::Handle<Game::PopUpNotifyWindow> handle(shown);
		if (c.closeEarlyAt >= 0) {
			RunFor(c.closeEarlyAt);
			handle->Back();
			Frames(1);
		} else {
			// Brackets the two seconds: still there at 1.95 s, gone by 2.05 s.
			RunFor(c.goneAfter - 0.05);
			EXPECT_TRUE(handle);
			RunFor(0.1);
		}
		EXPECT_FALSE(handle);
		// After an early close the two-second mark passes in this stretch, so a timer still acting
		// on the gone window would show up in the log.
		world.GetLog().Clear();
		RunFor(2.5);
		EXPECT_TRUE(world.GetLog().Entries().empty());
	}
	// Pins the actual wording, since the loop only compares the label with what Localize()
	// returns.
	EXPECT_EQ(Game::LocalizationSystem::Localize("not_enough_money"), "Not enough coins!");
}

TEST_F(WindowFixture, TheBackdropFadesInEachTimeItShows)
{
	Engine::Object &backObject = world.CreateObject("Back", canvas);
	auto &image = backObject.AddComponent<Engine::Image>();
	// The object is switched off before the fader is added, so its first showing is the one in the
	// loop.
	backObject.SetActive(false);
	backObject.AddComponent<Game::BackFader>().back = image;
	for (int shown = 0; shown < 2; ++shown) {
		// Starts opaque, so a fade that went on from the current alpha would fail the first check.
		image.color.a = 1;
		backObject.SetActive(true);
		Frames(1);
		// From 0, not from where it was.
		EXPECT_LT(image.color.a, 0.2f);
		RunFor(0.15);
		EXPECT_GT(image.color.a, 0.3f);
		EXPECT_LT(image.color.a, 0.85f);
		// 0.35 s after showing, the fade has ended at 0.85, short of opaque.
		RunFor(0.2);
		EXPECT_FLOAT_EQ(image.color.a, 0.85f);
		backObject.SetActive(false);
	}
}

TEST_F(WindowFixture, ASecondNotifyManagerRemovesItself)
{
	// Both managers exist before a frame runs; the one added first must remain the instance and
	// keep its object.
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
