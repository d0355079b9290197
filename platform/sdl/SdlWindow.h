#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace Engine {
class World;
}

namespace Platform {

class SdlTextInput;

// A desktop window with an OpenGL ES 2 context, feeding the engine: mouse as finger 0, touches as
// fingers, Space as a tap held while the key is (while no field is being edited), Escape as the back key,
// typed text and the input method's composition to the focused field (SDL's text input runs while a
// field has the focus, SdlTextInput), and its size (in real pixels, high-density aware) as the engine's screen.
class SdlWindow {
public:
	struct Options {
		int width = 540, height = 960;
		std::string title = "Orbit Runners";
		// A window that is never shown (benchmarks).
		bool hidden = false;
		// A phone's notch and home bar kept clear of the interface: top, bottom, left, right in window points.
		std::array<float, 4> safeInsets{0, 0, 0, 0};
	};

	// Whether a display can be opened here (a window system that is not SDL's stand-in).
	static bool DisplayAvailable();

	// Opens the window and its context; throws std::runtime_error with SDL's reason when it cannot.
	explicit SdlWindow(const Options &options);
	~SdlWindow();
	SdlWindow(const SdlWindow &) = delete;
	SdlWindow &operator=(const SdlWindow &) = delete;

	// Handles pending events: input is queued on the world, size changes set its screen.
	void PumpEvents(Engine::World &world);
	// Hands the window's text entry to the world's event system (it opens when a field takes the focus).
	void ConnectTextInput(Engine::World &world);
	// Sets the world's screen to the window's drawable size, density and safe area.
	void UpdateScreen(Engine::World &world);
	// Whether the window was closed (the phone's quit).
	bool CloseRequested() const { return closeRequested; }
	// Makes the window's GL context the current one (after another context was used).
	void MakeCurrent();
	// Shows the drawn frame.
	void Swap();
	void ToggleFullscreen();

	// The drawable in real pixels.
	int DrawableWidth() const { return drawableWidth; }
	int DrawableHeight() const { return drawableHeight; }
	// The parts of the screen the safe area leaves out, in screen pixels (to shade them).
	const std::array<Engine::Rect, 4> &Insets() const { return insetRects; }
	SDL_Window *Handle() const { return window; }

private:
	void OnEvent(const SDL_Event &event, Engine::World &world);
	Engine::Vec2 ToScreen(float windowX, float windowY) const;
	// A rectangle in screen pixels (from the bottom left) in window points (from the top left).
	Engine::Rect ToWindow(const Engine::Rect &screen) const;
	int FingerFor(std::int64_t touchFinger, bool create);

	SDL_Window *window = nullptr;
	void *context = nullptr;
	Options options;
	int drawableWidth = 0, drawableHeight = 0;
	int windowWidth = 0, windowHeight = 0;
	std::array<Engine::Rect, 4> insetRects{};
	bool closeRequested = false;
	bool mouseHeld = false;
	bool spaceHeld = false;
	Engine::Vec2 mouse;
	// Touch fingers of the device mapped to the engine's small finger numbers (0 is taken by the mouse).
	std::unordered_map<std::int64_t, int> fingers;
	std::shared_ptr<SdlTextInput> textInput;
};

}  // namespace Platform
