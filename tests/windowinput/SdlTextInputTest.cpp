// The desktop's text entry: SDL's text input runs while a field is edited, and its composition and
// committed text reach the field (runs on a display: ctest starts it under xvfb-run).
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

SDL_Event Editing(const char *text)
{
	SDL_Event e{};
	e.type = SDL_TEXTEDITING;
	std::strncpy(e.edit.text, text, sizeof e.edit.text - 1);
	return e;
}

SDL_Event Committed(const char *text)
{
	SDL_Event e{};
	e.type = SDL_TEXTINPUT;
	std::strncpy(e.text.text, text, sizeof e.text.text - 1);
	return e;
}

}  // namespace

TEST(SdlTextInput, RunsWhileAFieldIsEditedAndBringsItsCompositionAndText)
{
	Platform::SdlWindow::Options options;
	options.hidden = true;
	Platform::SdlWindow window(options);
	Engine::World world;
	world.GetLog().SetEcho(false);
	window.UpdateScreen(world);
	window.ConnectTextInput(world);
	Engine::Object &canvas = world.CreateObject("Canvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::Object &object = world.CreateObject("Field", &canvas);
	Engine::RectTransform::Of(object).sizeDelta = {360, 130};
	object.AddComponent<Engine::Image>();
	auto &field = object.AddComponent<Engine::InputField>();
	world.Step(1.0f / 60);
	EXPECT_FALSE(SDL_IsTextInputActive());

	field.ActivateInputField();
	EXPECT_TRUE(SDL_IsTextInputActive());
	SDL_Event e = Editing("かな");
	SDL_PushEvent(&e);
	// Space types while a field is edited; it is no tap then.
	e = SDL_Event{};
	e.type = SDL_KEYDOWN;
	e.key.keysym.sym = SDLK_SPACE;
	SDL_PushEvent(&e);
	window.PumpEvents(world);
	world.Step(1.0f / 60);
	EXPECT_EQ(field.Composition(), "かな");
	EXPECT_FALSE(world.GetInput().PointerDown());
	EXPECT_TRUE(field.IsFocused());

	e = Committed("かな");
	SDL_PushEvent(&e);
	window.PumpEvents(world);
	world.Step(1.0f / 60);
	EXPECT_EQ(field.GetText(), "かな");
	EXPECT_EQ(field.Composition(), "");

	field.DeactivateInputField();
	EXPECT_FALSE(SDL_IsTextInputActive());
}
