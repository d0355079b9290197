// The window's events as the engine's input (runs on a display: ctest starts it under xvfb-run).
#include "platform/sdl/SdlWindow.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

void Push(SDL_Event event)
{
	SDL_PushEvent(&event);
}

SDL_Event Mouse(Uint32 type, int x, int y)
{
	SDL_Event e{};
	e.type = type;
	if (type == SDL_MOUSEMOTION) {
		e.motion.x = x;
		e.motion.y = y;
		e.motion.state = SDL_BUTTON_LMASK;
	} else {
		e.button.button = SDL_BUTTON_LEFT;
		e.button.x = x;
		e.button.y = y;
	}
	return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key)
{
	SDL_Event e{};
	e.type = type;
	e.key.keysym.sym = key;
	return e;
}

}  // namespace

TEST(SdlWindow, MouseKeysAndTextReachTheEngineAsAFingerWould)
{
	Platform::SdlWindow::Options options;
	options.hidden = true;
	options.safeInsets = {40, 20, 0, 0};
	Platform::SdlWindow window(options);
	Engine::World world;
	world.GetLog().SetEcho(false);
	window.UpdateScreen(world);
	const Engine::Screen &screen = world.GetScreen();
	ASSERT_EQ(screen.Width(), window.DrawableWidth());
	const float scale = static_cast<float>(window.DrawableWidth()) / 540.0f;
	// The notch and the home bar are left out of the safe area, in real pixels.
	EXPECT_FLOAT_EQ(screen.SafeArea().y, 20 * scale);
	EXPECT_FLOAT_EQ(screen.SafeArea().height, static_cast<float>(screen.Height()) - 60 * scale);

	Engine::Input &input = world.GetInput();
	// A press near the window's top left is near the screen's top left: y runs up in the engine.
	Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerDown());
	EXPECT_FLOAT_EQ(input.PointerPosition().x, 10 * scale);
	EXPECT_FLOAT_EQ(input.PointerPosition().y, static_cast<float>(screen.Height()) - 20 * scale);
	Push(Mouse(SDL_MOUSEMOTION, 30, 20));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerHeld());
	EXPECT_FLOAT_EQ(input.PointerPosition().x, 30 * scale);
	// Space while the mouse holds finger 0 does not press it twice.
	Push(Key(SDL_KEYDOWN, SDLK_SPACE));
	Push(Mouse(SDL_MOUSEBUTTONUP, 30, 20));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerUp());
	Push(Key(SDL_KEYUP, SDLK_SPACE));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_FALSE(input.PointerDown());

	// Space is a tap where the pointer is, held as long as the key is.
	Push(Key(SDL_KEYDOWN, SDLK_SPACE));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerDown());
	EXPECT_FLOAT_EQ(input.PointerPosition().x, 30 * scale);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerHeld());
	Push(Key(SDL_KEYUP, SDLK_SPACE));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.PointerUp());

	// Escape is the back key; typing, Backspace and Return go to the focused field.
	Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
	SDL_Event text{};
	text.type = SDL_TEXTINPUT;
	SDL_strlcpy(text.text.text, "Ab", sizeof text.text.text);
	Push(text);
	Push(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
	Push(Key(SDL_KEYDOWN, SDLK_RETURN));
	window.PumpEvents(world);
	input.BeginFrame();
	EXPECT_TRUE(input.BackKeyDown());
	EXPECT_EQ(input.Typed(), "Ab\b\n");

	// Closing the window is seen as the phone's quit.
	EXPECT_FALSE(window.CloseRequested());
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	Push(quit);
	window.PumpEvents(world);
	EXPECT_TRUE(window.CloseRequested());
}
