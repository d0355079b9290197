/*
 * Owns an SDL window with its GL context and translates between SDL's world and the engine's.
 * PumpEvents drains SDL's queue through OnEvent, which turns mouse, touch and keys into queued
 * input and applies size changes. Sizes are kept twice, in window points and in drawable pixels,
 * and UpdateScreen refreshes both; ToScreen and ToWindow depend on them and also flip the vertical
 * axis. The flags for a held mouse button and a held Space share finger 0, so a press of one is
 * ignored while the other is down.
 */
#include "platform/sdl/SdlWindow.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "platform/sdl/SdlTextInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Platform {

bool SdlWindow::DisplayAvailable()
{
	if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
		return false;
	const char *driver = SDL_GetCurrentVideoDriver();
	// The dummy and offscreen drivers start without any screen, so a successful start alone proves
	// nothing. The name is SDL's own string and is compared before the subsystem shuts down.
	const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 && SDL_GetNumVideoDisplays() > 0;
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
	return real;
}

SdlWindow::SdlWindow(const Options &opts) : options(opts)
{
	// One GL ES 2 path for the desktop and the browser.
	SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
	// Touches arrive as touches; the mouse events SDL would make of them would press finger 0 twice.
	SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
	// The opposite direction is off too, so a mouse press does not arrive a second time as a
	// touch.
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
	SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
	if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
		throw std::runtime_error(std::string("no display: ") + SDL_GetError());
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
	Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
	flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
	window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, options.width), std::max(1, options.height), flags);
	if (!window) {
		// The reason is copied first because the cleanup calls may replace SDL's last error. The
		// destructor does not run when a constructor throws, so each failure undoes the earlier
		// steps itself.
		const std::string reason = SDL_GetError();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
		throw std::runtime_error("cannot open a window: " + reason);
	}
	context = SDL_GL_CreateContext(window);
	if (!context) {
		const std::string reason = SDL_GetError();
		SDL_DestroyWindow(window);
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
		throw std::runtime_error("no OpenGL ES 2 context: " + reason);
	}
	SDL_GL_MakeCurrent(window, context);
	// Wait for the display's refresh where there is one.
	SDL_GL_SetSwapInterval(1);
	// Text input runs only while a field is being edited; an input method may send long compositions whole.
	SDL_SetHint("SDL_IME_SUPPORT_EXTENDED_TEXT", "1");
	// SDL can switch text input on together with its video subsystem, so it is stopped explicitly.
	SDL_StopTextInput();
	// The conversion captures this window, so it may be called only while the window lives.
	textInput = std::make_shared<SdlTextInput>([this](const Engine::Rect &r) { return ToWindow(r); });
	SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
	SDL_GetWindowSize(window, &windowWidth, &windowHeight);
	// Space taps the middle of the screen until the mouse moves.
	mouse = {static_cast<float>(drawableWidth) / 2, static_cast<float>(drawableHeight) / 2};
}

SdlWindow::~SdlWindow()
{
	// Undone in reverse order: the context goes before the window it was made for, and the
	// subsystems last.
	SDL_StopTextInput();
	SDL_GL_DeleteContext(context);
	SDL_DestroyWindow(window);
	SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
	// The last of SDL once nothing else uses it: also what it opened for the desktop session (D-Bus).
	if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
		SDL_Quit();
}

void SdlWindow::UpdateScreen(Engine::World &world)
{
	SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
	SDL_GetWindowSize(window, &windowWidth, &windowHeight);
	Engine::Screen &screen = world.GetScreen();
	screen.SetSize(drawableWidth, drawableHeight);
	float ddpi = 0;
	// SDL's density is scaled to real pixels: 96 dpi with a drawable of 1080 over 540 window
	// points gives 192. If the query fails, no density is set.
	if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window)), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
		screen.SetDpi(ddpi * static_cast<float>(drawableWidth) / static_cast<float>(std::max(1, windowWidth)));
	// Insets in window points, turned into screen pixels.
	const float scale = static_cast<float>(drawableWidth) / static_cast<float>(std::max(1, windowWidth));
	const auto &in = options.safeInsets;
	const float top = in[0] * scale, bottom = in[1] * scale, left = in[2] * scale, right = in[3] * scale;
	const auto w = static_cast<float>(drawableWidth), h = static_cast<float>(drawableHeight);
	if (top > 0 || bottom > 0 || left > 0 || right > 0) {
		// The origin is at the bottom left. For a 540 x 960 window drawn at 1080 x 1920, insets of
		// 40 at the top and 20 at the bottom leave an area from y = 40 with a height of 1800.
		screen.SetSafeArea({left, bottom, std::max(0.0f, w - left - right), std::max(0.0f, h - top - bottom)});
		// The top and bottom strips span the full width and the side strips fit between them, so
		// no corner is covered twice.
		insetRects = {Engine::Rect{0, h - top, w, top}, Engine::Rect{0, 0, w, bottom}, Engine::Rect{0, bottom, left, h - top - bottom},
			Engine::Rect{w - right, bottom, right, h - top - bottom}};
	} else {
		screen.ClearSafeArea();
		insetRects = {};
	}
}

Engine::Vec2 SdlWindow::ToScreen(float windowX, float windowY) const
{
	const float sx = static_cast<float>(drawableWidth) / static_cast<float>(std::max(1, windowWidth));
	const float sy = static_cast<float>(drawableHeight) / static_cast<float>(std::max(1, windowHeight));
	// With 960 points drawn as 1920 pixels, a window y of 100 becomes (960 - 100) * 2 = 1720.
	return {windowX * sx, (static_cast<float>(windowHeight) - windowY) * sy};
}

Engine::Rect SdlWindow::ToWindow(const Engine::Rect &screen) const
{
	const float sx = static_cast<float>(std::max(1, windowWidth)) / static_cast<float>(std::max(1, drawableWidth));
	const float sy = static_cast<float>(std::max(1, windowHeight)) / static_cast<float>(std::max(1, drawableHeight));
	// The upper edge becomes the window y, as points count down from the top: an upper edge at
	// 1720 of 1920 pixels gives 960 - 860 = 100.
	return {screen.x * sx, static_cast<float>(windowHeight) - screen.YMax() * sy, screen.width * sx, screen.height * sy};
}

void SdlWindow::ConnectTextInput(Engine::World &world)
{
	world.GetEventSystem().SetTextInput(textInput);
}

// Returns the number already given to a touch. An unknown touch gets a new number if create is
// set, and -1 otherwise.
int SdlWindow::FingerFor(std::int64_t touchFinger, bool create)
{
	if (auto it = fingers.find(touchFinger); it != fingers.end())
		return it->second;
	if (!create)
		return -1;
	// The lowest number no other finger holds; 0 when the mouse is not using it.
	for (int n = 0;; ++n) {
		// With the mouse or Space held, the first touch gets 1.
		if (n == 0 && (mouseHeld || spaceHeld))
			continue;
		// Numbers of lifted fingers are reused: with 0 and 2 down, the next touch gets 1. The loop
		// ends because the map is finite.
		if (std::none_of(fingers.begin(), fingers.end(), [n](const auto &f) { return f.second == n; })) {
			fingers.emplace(touchFinger, n);
			return n;
		}
	}
}

void SdlWindow::PumpEvents(Engine::World &world)
{
	SDL_Event event;
	while (SDL_PollEvent(&event))
		OnEvent(event, world);
}

void SdlWindow::OnEvent(const SDL_Event &event, Engine::World &world)
{
	Engine::Input &input = world.GetInput();
	switch (event.type) {
	case SDL_QUIT: closeRequested = true; break;
	case SDL_WINDOWEVENT:
		switch (event.window.event) {
		// Applied at once, so pointer events later in the same queue are converted with the new
		// size.
		case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(world); break;
		case SDL_WINDOWEVENT_MINIMIZED: world.SetPaused(true); break;
		case SDL_WINDOWEVENT_RESTORED: world.SetPaused(false); break;
		default: break;
		}
		break;
	case SDL_MOUSEBUTTONDOWN:
		if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !mouseHeld && !spaceHeld) {
			mouseHeld = true;
			mouse = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
			input.QueuePress(mouse, 0);
		}
		break;
	case SDL_MOUSEMOTION:
		if (event.motion.which == SDL_TOUCH_MOUSEID)
			break;
		// Followed even with no button down, because Space presses at this position.
		mouse = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
		if (mouseHeld)
			input.QueueMove(mouse, 0);
		break;
	case SDL_MOUSEBUTTONUP:
		// Testing mouseHeld drops a release whose press was ignored.
		if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && mouseHeld) {
			mouseHeld = false;
			mouse = ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
			input.QueueRelease(mouse, 0);
		}
		break;
	case SDL_FINGERDOWN:
	case SDL_FINGERMOTION:
	case SDL_FINGERUP: {
		// Only a touch going down may claim a number; a move or lift of an unknown touch is
		// dropped.
		const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
		if (finger < 0)
			break;
		// SDL gives touches as fractions of the window from the top left, so y = 0.25 on 1920
		// pixels becomes 1440.
		const Engine::Vec2 at{event.tfinger.x * static_cast<float>(drawableWidth), (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight)};
		if (event.type == SDL_FINGERDOWN) {
			input.QueuePress(at, finger);
		} else if (event.type == SDL_FINGERMOTION) {
			input.QueueMove(at, finger);
		} else {
			input.QueueRelease(at, finger);
			// Frees the number for the next touch, after the release has used it.
			fingers.erase(event.tfinger.fingerId);
		}
		break;
	}
	case SDL_KEYDOWN:
		// Key repeat is dropped, so holding F11 toggles fullscreen once.
		if (event.key.repeat)
			break;
		switch (event.key.keysym.sym) {
		case SDLK_SPACE:
			// The tap where the pointer is; held, it glides. While a field is edited it types a space.
			if (!mouseHeld && !spaceHeld && !textInput->IsOpen()) {
				spaceHeld = true;
				input.QueuePress(mouse, 0);
			}
			break;
		case SDLK_ESCAPE:
		case SDLK_AC_BACK: input.QueueBackKey(); break;
		// SDL sends no text event for Backspace or Enter, so they are queued as characters here.
		case SDLK_BACKSPACE: input.QueueText("\b"); break;
		case SDLK_RETURN:
		case SDLK_KP_ENTER:
			if (event.key.keysym.mod & KMOD_ALT)
				ToggleFullscreen();
			else
				input.QueueText("\n");
			break;
		case SDLK_F11: ToggleFullscreen(); break;
		default: break;
		}
		break;
	case SDL_KEYUP:
		// Depends on spaceHeld and not on the text field, so a press made before a field opened
		// still gets its release.
		if (event.key.keysym.sym == SDLK_SPACE && spaceHeld) {
			spaceHeld = false;
			input.QueueRelease(mouse, 0);
		}
		break;
	case SDL_TEXTINPUT:
		// The committed text replaces what was being composed.
		world.GetEventSystem().QueueComposition({});
		input.QueueText(event.text.text);
		break;
	case SDL_TEXTEDITING: world.GetEventSystem().QueueComposition(event.edit.text); break;
#if SDL_VERSION_ATLEAST(2, 0, 22)
	case SDL_TEXTEDITING_EXT:
		world.GetEventSystem().QueueComposition(event.editExt.text ? event.editExt.text : "");
		// SDL leaves freeing this text to the receiver, and it is still read by the line above.
		SDL_free(event.editExt.text);
		break;
#endif
	default: break;
	}
}

void SdlWindow::MakeCurrent()
{
	SDL_GL_MakeCurrent(window, context);
}

void SdlWindow::Swap()
{
	SDL_GL_SwapWindow(window);
}

void SdlWindow::ToggleFullscreen()
{
	// The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts as
	// full here.
	const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
	SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace Platform
