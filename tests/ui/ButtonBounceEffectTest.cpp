/*
 * Clicks a button that was inactive when the bounce effect was added above it, and samples its
 * scale at the peak and after the bounce.
 */
#include "tests/ui/UiWorld.h"

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/CanvasSafeArea.h"
#include "ui/Effects.h"
#include "ui/ScaleBar.h"

#include <gtest/gtest.h>

namespace {

// An interface world.
struct ButtonBounceEffectTest : ::testing::Test, UiWorld {};

TEST_F(ButtonBounceEffectTest, ButtonsBelowTheEffectBounceOnClickInactiveOnesIncluded)
{
	Engine::Object &panel = world.CreateObject("Panel", canvas);
	Engine::Object &hidden = world.CreateObject("Hidden", &panel);
	// Hidden before the effect is added and shown only afterwards, so the effect has to reach
	// buttons under inactive objects too.
	hidden.SetActive(false);
	auto &button = world.CreateObject("Button", &hidden).AddComponent<Engine::Button>();
	Engine::RectTransform::Of(button.GetObject());
	panel.AddComponent<Game::ButtonBounceEffect>();
	hidden.SetActive(true);
	button.Click();
	// The scale is near 1.2 at 0.15 s and back to 1 by 0.35 s.
	RunFor(0.15);
	EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.2f, 0.02f);
	RunFor(0.2);
	EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4);
}

}  // namespace
