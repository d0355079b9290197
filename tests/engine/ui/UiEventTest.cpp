/*
 * Checks how an event keeps and calls its listeners, first through a button's click and then on a
 * bare event. Persistent listeners survive the removal of all run-time ones, and listeners are
 * called in the order they were added. A list changed by a listener during a call, or a listener
 * that throws, must not keep the remaining listeners from being called.
 */
#include "UiFixture.h"

#include "engine/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using UiEventTest = UiFixture;

namespace {

// A button on an image's object (the image takes the hits).
Engine::Button &MakeButton(Engine::Image &image)
{
	return image.GetObject().AddComponent<Engine::Button>();
}

}  // namespace

TEST_F(UiEventTest, RemovingRunTimeListenersKeepsTheScenesOnes)
{
	Engine::Button &button = MakeButton(Picture("Quit", {0, 0}, {200, 100}));
	std::vector<std::string> heard;
	button.onClick.AddPersistentListener([&] { heard.push_back("scene"); });
	button.onClick.AddListener([&] { heard.push_back("first"); });
	const Engine::ListenerId second = button.onClick.AddListener([&] { heard.push_back("second"); });
	button.Click();
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "first", "second"}));

	button.onClick.RemoveListener(second);
	// Removing the same id again does nothing and leaves the other listeners in place.
	button.onClick.RemoveListener(second);
	heard.clear();
	button.Click();
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "first"}));

	// Replacing the click action the way a confirmation window does.
	button.onClick.RemoveAllListeners();
	button.onClick.AddListener([&] { heard.push_back("replaced"); });
	heard.clear();
	driver.Tap(Screen({0, 0}));
	driver.RunFrames(3);
	// The persistent listener is still there and still comes first; "first" went with the other
	// run-time listeners.
	EXPECT_EQ(heard, (std::vector<std::string>{"scene", "replaced"}));
	EXPECT_EQ(button.onClick.PersistentListenerCount(), 1);

	// A direct call to Click respects this flag too, so even the persistent listener stays silent.
	button.interactable = false;
	heard.clear();
	button.Click();
	EXPECT_TRUE(heard.empty());
}

TEST_F(UiEventTest, ListenersMayChangeTheListWhileItIsRaised)
{
	Engine::UiEvent<int> changed;
	std::vector<std::string> heard;
	// Declared before the listener, which captures it by reference: the id is known only once
	// AddListener returns, and is read later, during Invoke.
	Engine::ListenerId self;
	self = changed.AddListener([&](int v) {
		heard.push_back("once" + std::to_string(v));
		changed.RemoveListener(self);
		changed.AddListener([&](int w) { heard.push_back("added" + std::to_string(w)); });
	});
	changed.AddListener([&](int) { throw std::runtime_error("broken listener"); });
	changed.AddListener([&](int v) { heard.push_back("last" + std::to_string(v)); });
	changed.Invoke(1);
	changed.Invoke(2);
	// A listener added during Invoke(1) waits for the next call, so there is no "added1". In
	// Invoke(2) it runs after "last", at the end of the list.
	EXPECT_EQ(heard, (std::vector<std::string>{"once1", "last1", "last2", "added2"}));
	// One error for each Invoke: the exception is logged and does not reach the caller.
	EXPECT_EQ(world.GetLog().Count("broken listener", Engine::Log::Level::Error), 2);
}
