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

using InputFieldTest = UiFixture;

TEST_F(InputFieldTest, InputFieldsTakeTypedTextWhileFocused)
{
	Engine::Image &back = Picture("Name", {0, 0}, {600, 100});
	auto &field = back.GetObject().AddComponent<Engine::InputField>();
	auto &shown = world.CreateObject("Shown", &back.GetObject()).AddComponent<Engine::Text>();
	shown.raycastTarget = false;
	field.textComponent = &shown;
	field.characterLimit = 8;
	std::vector<std::string> ended;
	field.onEndEdit.AddListener([&](const std::string &t) { ended.push_back(t); });
	field.SetText("Player");
	EXPECT_EQ(shown.text, "Player");

	driver.Type("ignored");
	driver.Tap(Screen({0, 0}));
	driver.RunFrames(2);
	EXPECT_TRUE(field.IsFocused());
	EXPECT_EQ(field.GetText(), "Player");
	driver.Type("\b\b\bé Ü longer");
	driver.RunFrames(1);
	EXPECT_EQ(field.GetText(), "Plaé Ü l");
	driver.Type("\n");
	driver.RunFrames(1);
	EXPECT_FALSE(field.IsFocused());
	EXPECT_EQ(ended, (std::vector<std::string>{"Plaé Ü l"}));

	// A number field refuses what is not part of a number; a press elsewhere ends the edit.
	field.contentType = Engine::InputField::ContentType::DecimalNumber;
	field.SetText("");
	field.ActivateInputField();
	driver.Type("-1a.5.2e");
	driver.Tap(Screen({0, 600}));
	driver.RunFrames(3);
	EXPECT_FALSE(field.IsFocused());
	EXPECT_EQ(ended.back(), "-1.52");
	EXPECT_EQ(world.GetEventSystem().Focused(), nullptr);
}
