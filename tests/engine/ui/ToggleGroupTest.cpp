/*
 * Puts three toggles in one group and checks, through taps and direct calls, that turning one on
 * turns the others off. Listeners write each change into a shared list, which shows the order of
 * notifications and also that ignored presses send none. The stages build on each other: the state
 * and the list left by one are what the next starts from.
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

using ToggleGroupTest = UiFixture;

TEST_F(ToggleGroupTest, ToggleGroupsAreExclusiveAndLockedTogglesIgnorePresses)
{
	auto &group = canvasObject->AddComponent<Engine::ToggleGroup>();
	std::vector<Engine::Toggle *> toggles;
	std::vector<std::string> heard;
	for (int i = 0; i < 3; ++i) {
		// Centres at -200, 0 and 200 with a width of 150 leave gaps of 50, so each tap below lands
		// on one toggle.
		auto &toggle = Picture("Cell" + std::to_string(i), {static_cast<float>(i) * 200 - 200, 0}, {150, 150}).GetObject().AddComponent<Engine::Toggle>();
		toggle.onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "on" : "off")); });
		toggle.SetGroup(&group);
		toggles.push_back(&toggle);
	}
	toggles[0]->SetIsOn(true);
	// Drops what the setup call reported, leaving the tap's own changes to compare.
	heard.clear();

	driver.Tap(Screen({0, 0}));
	driver.RunFrames(3);
	EXPECT_TRUE(toggles[1]->IsOn());
	EXPECT_FALSE(toggles[0]->IsOn());
	// The toggle losing its place reports before the one taking it.
	EXPECT_EQ(heard, (std::vector<std::string>{"0off", "1on"}));

	// The toggle that is on stays on when clicked, unless the group allows switching off.
	heard.clear();
	toggles[1]->Click();
	EXPECT_TRUE(toggles[1]->IsOn());
	EXPECT_TRUE(heard.empty());
	group.allowSwitchOff = true;
	toggles[1]->Click();
	EXPECT_FALSE(group.AnyTogglesOn());

	// Not interactable, by itself or through a group above: a press changes nothing.
	toggles[2]->interactable = false;
	driver.Tap(Screen({200, 0}));
	driver.RunFrames(3);
	EXPECT_FALSE(toggles[2]->IsOn());
	toggles[2]->interactable = true;
	canvasObject->AddComponent<Engine::CanvasGroup>().interactable = false;
	driver.Tap(Screen({200, 0}));
	driver.RunFrames(3);
	EXPECT_FALSE(toggles[2]->IsOn());
	// The one entry comes from the permitted switch-off above; neither blocked press added
	// another.
	EXPECT_TRUE(heard.size() == 1u && heard[0] == "1off");

	// A toggle joining while on turns the group's others off.
	toggles[0]->SetGroup(nullptr);
	// Set while outside the group, so toggle 2 can be on as well until toggle 0 rejoins. The
	// canvas group still blocks presses, but not changes made from code.
	toggles[0]->SetIsOn(true);
	toggles[2]->SetIsOnWithoutNotify(true);
	toggles[0]->SetGroup(&group);
	EXPECT_FALSE(toggles[2]->IsOn());
	EXPECT_EQ(group.ActiveToggles(), (std::vector<Engine::Toggle *>{toggles[0]}));
}
