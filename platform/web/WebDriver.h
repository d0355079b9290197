#pragma once

#include "engine/DirectInputDriver.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
}

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenUiEvent;

namespace Platform {

class WebTextInput;

// Runs a world's frames in a browser page, one per animation frame: it keeps the canvas portrait at the
// device's pixel ratio (letterboxed beyond 3:4, placed by the page's script) with the CSS safe area as the screen's safe area,
// feeds touches (the first finger down is finger 0, the pointer), the mouse, Escape and the browser's
// back button to the world's input, and steps the world by the real time since the last frame. The page
// tells it when it is hidden, which pauses the world; a long gap counts as one short frame. While a
// text field is edited the page's own input takes the keys (WebTextInput), and the canvas keeps its
// size when a phone's keyboard opens over it.
class WebDriver : public Engine::DirectInputDriver {
public:
	// The canvas is the page's element matching the CSS selector.
	WebDriver(Engine::World &world, std::string canvasSelector);
	~WebDriver() override;
	WebDriver(const WebDriver &) = delete;
	WebDriver &operator=(const WebDriver &) = delete;

	float FrameTime() const override { return frameTime; }
	void Step() override;

	// The canvas's drawing size in device pixels (the world's screen size).
	int Width() const { return width; }
	int Height() const { return height; }
	// Whether the canvas changed size in the last Step.
	bool Resized() const { return resized; }
	// The page was hidden (true: the world pauses, and saves) or shown again (the time away is not game time).
	void SetHidden(bool hidden);
	// How many world steps each animation frame runs (1; more fast-forwards the game, for tests).
	void SetStepsPerFrame(int steps) { stepsPerFrame = steps < 1 ? 1 : steps; }
	// The CPU milliseconds of the recent steps (at least the last KeptSteps).
	const std::vector<float> &StepMillis() const { return stepMillis; }
	static constexpr std::size_t KeptSteps = 7200;
	// The longest real time one frame may advance the game.
	static constexpr double LongestFrame = 0.1;

private:
	static int OnTouch(int type, const EmscriptenTouchEvent *event, void *self);
	static int OnMouse(int type, const EmscriptenMouseEvent *event, void *self);
	static int OnKey(int type, const EmscriptenKeyboardEvent *event, void *self);
	static int OnResize(int type, const EmscriptenUiEvent *event, void *self);

	// Has the page place the canvas in the window and size its drawing buffer, and sizes the world's screen.
	void Layout();
	// A rectangle in screen pixels as CSS pixels from the window's top left.
	Engine::Rect ToPage(const Engine::Rect &screen) const;
	// Inside a touch or a click that ends on a text field: the page's input takes the focus at once.
	void FocusFieldAt(Engine::Vec2 screenPoint);
	// A point in CSS pixels from the window's top left as screen pixels from the canvas's bottom left.
	Engine::Vec2 ToScreen(double clientX, double clientY) const;
	// The finger number of a touch: the lowest free one when it goes down.
	int Finger(long identifier, bool down);

	std::string canvas;
	float frameTime = 1.0f / 60.0f;
	int stepsPerFrame = 1;
	int width = 0, height = 0;
	// The canvas's place in the window in CSS pixels, and device pixels per CSS pixel.
	double left = 0, top = 0, cssWidth = 1, cssHeight = 1, ratio = 1;
	bool layoutDue = true;
	bool resized = false;
	bool hidden = false;
	bool mouseDown = false;
	double lastFrame = 0;
	std::map<long, int> fingers;
	std::vector<float> stepMillis;
	std::shared_ptr<WebTextInput> textInput;
};

}  // namespace Platform
