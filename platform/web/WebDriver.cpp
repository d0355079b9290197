#include "platform/web/WebDriver.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"
#include "platform/web/WebTextInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The page's script inside EM_JS is JavaScript, which the C++ formatter would break.
// clang-format off
// The page places the canvas in the window and sizes its drawing buffer (index.html, which does it
// once before the game starts too); out gets the window's size in CSS pixels, the device pixel ratio,
// the canvas's left, top, width and height in CSS pixels, its width and height in device pixels, and
// the safe-area insets (top, right, bottom, left, in CSS pixels) that the page measures from
// env(safe-area-inset-*).
EM_JS(void, orbit_web_place_canvas, (double *out), {
	const placed = Module.orbitPlaceCanvas();
	const insets = (Module.orbitSafeInsets && Module.orbitSafeInsets()) || [0, 0, 0, 0];
	const values = placed.concat(insets);
	for (let i = 0; i < values.length; ++i)
		HEAPF64[(out >> 3) + i] = +values[i] || 0;
});

// Back-button presses since the last call (the page turns the browser's back into these).
EM_JS(int, orbit_web_take_back_presses, (), {
	const n = Module.orbitBackPresses | 0;
	Module.orbitBackPresses = 0;
	return n;
});
// clang-format on

}  // namespace

namespace Platform {

WebDriver::WebDriver(Engine::World &world, std::string canvasSelector) : DirectInputDriver(world), canvas(std::move(canvasSelector))
{
	const char *target = canvas.c_str();
	emscripten_set_touchstart_callback(target, this, true, OnTouch);
	emscripten_set_touchmove_callback(target, this, true, OnTouch);
	emscripten_set_touchend_callback(target, this, true, OnTouch);
	emscripten_set_touchcancel_callback(target, this, true, OnTouch);
	emscripten_set_mousedown_callback(target, this, true, OnMouse);
	// Moves and the release are followed outside the canvas too, so a drag that leaves it still ends.
	emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnMouse);
	emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnMouse);
	emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
	emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, OnResize);
	Layout();
	textInput = std::make_shared<WebTextInput>([this](const Engine::Rect &r) { return ToPage(r); });
	world.GetEventSystem().SetTextInput(textInput);
}

WebDriver::~WebDriver()
{
	const char *target = canvas.c_str();
	emscripten_set_touchstart_callback(target, nullptr, true, nullptr);
	emscripten_set_touchmove_callback(target, nullptr, true, nullptr);
	emscripten_set_touchend_callback(target, nullptr, true, nullptr);
	emscripten_set_touchcancel_callback(target, nullptr, true, nullptr);
	emscripten_set_mousedown_callback(target, nullptr, true, nullptr);
	emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
	emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
	emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
	emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
}

void WebDriver::Layout()
{
	double v[13] = {};
	orbit_web_place_canvas(v);
	const double viewWidth = std::max(1.0, v[0]), viewHeight = std::max(1.0, v[1]);
	ratio = v[2] > 0 ? v[2] : 1;
	left = v[3];
	top = v[4];
	cssWidth = std::max(1.0, v[5]);
	cssHeight = std::max(1.0, v[6]);
	const int w = std::max(1, static_cast<int>(std::lround(v[7])));
	const int h = std::max(1, static_cast<int>(std::lround(v[8])));
	resized = w != width || h != height;
	width = w;
	height = h;

	Engine::Screen &screen = world.GetScreen();
	screen.SetSize(width, height);
	// CSS pixels are about 1/160 inch on phones.
	screen.SetDpi(static_cast<float>(160 * ratio));
	// The insets are the window's; only the part over the canvas counts.
	const double insetTop = std::max(0.0, v[9] - top), insetBottom = std::max(0.0, v[11] - (viewHeight - top - cssHeight));
	const double insetLeft = std::max(0.0, v[12] - left), insetRight = std::max(0.0, v[10] - (viewWidth - left - cssWidth));
	if (insetTop + insetBottom + insetLeft + insetRight > 0)
		screen.SetSafeArea({static_cast<float>(insetLeft * ratio), static_cast<float>(insetBottom * ratio),
			static_cast<float>((cssWidth - insetLeft - insetRight) * ratio), static_cast<float>((cssHeight - insetTop - insetBottom) * ratio)});
	else
		screen.ClearSafeArea();
	layoutDue = false;
}

Engine::Vec2 WebDriver::ToScreen(double clientX, double clientY) const
{
	const double x = (clientX - left) * ratio;
	const double y = (cssHeight - (clientY - top)) * ratio;
	return {static_cast<float>(x), static_cast<float>(y)};
}

Engine::Rect WebDriver::ToPage(const Engine::Rect &screen) const
{
	const double x = left + screen.x / ratio, y = top + cssHeight - screen.YMax() / ratio;
	return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(screen.width / ratio), static_cast<float>(screen.height / ratio)};
}

void WebDriver::FocusFieldAt(Engine::Vec2 screenPoint)
{
	if (world.GetEventSystem().FocusesField(screenPoint))
		textInput->FocusNow(screenPoint);
}

int WebDriver::Finger(long identifier, bool down)
{
	if (auto it = fingers.find(identifier); it != fingers.end())
		return it->second;
	if (!down)
		return -1;
	int finger = 0;
	while (std::any_of(fingers.begin(), fingers.end(), [finger](const auto &entry) { return entry.second == finger; }))
		++finger;
	fingers[identifier] = finger;
	return finger;
}

int WebDriver::OnTouch(int type, const EmscriptenTouchEvent *event, void *self)
{
	auto &driver = *static_cast<WebDriver *>(self);
	Engine::Input &input = driver.world.GetInput();
	for (int i = 0; i < event->numTouches; ++i) {
		const EmscriptenTouchPoint &t = event->touches[i];
		if (!t.isChanged)
			continue;
		const Engine::Vec2 at = driver.ToScreen(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
		const int finger = driver.Finger(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
		if (finger < 0)
			continue;
		if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
			input.QueuePress(at, finger);
		else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
			input.QueueMove(at, finger);
		else {
			input.QueueRelease(at, finger);
			driver.fingers.erase(t.identifier);
			if (finger == 0 && type == EMSCRIPTEN_EVENT_TOUCHEND)
				driver.FocusFieldAt(at);
		}
	}
	// Taken: no scrolling, zooming, long-press menu or emulated mouse events.
	return true;
}

int WebDriver::OnMouse(int type, const EmscriptenMouseEvent *event, void *self)
{
	auto &driver = *static_cast<WebDriver *>(self);
	const Engine::Vec2 at = driver.ToScreen(static_cast<double>(event->clientX), static_cast<double>(event->clientY));
	Engine::Input &input = driver.world.GetInput();
	if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
		if (event->button != 0)
			return false;
		driver.mouseDown = true;
		input.QueuePress(at);
		return true;
	}
	if (!driver.mouseDown)
		return false;
	if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
		input.QueueMove(at);
	else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) {
		driver.mouseDown = false;
		input.QueueRelease(at);
		driver.FocusFieldAt(at);
	}
	return false;
}

int WebDriver::OnKey(int, const EmscriptenKeyboardEvent *event, void *self)
{
	auto &driver = *static_cast<WebDriver *>(self);
	const std::string key = event->key;
	// While a field is edited, the page's input takes the keys (and its input method composes with them).
	if (driver.textInput->IsOpen() && key != "Escape")
		return false;
	if (key == "Escape")
		driver.BackKey();
	else if (key == "Backspace")
		driver.Type("\b");
	else if (key == "Enter")
		driver.Type("\n");
	else if (!key.empty() && !event->ctrlKey && !event->metaKey && !event->altKey && Engine::Utf8::Length(key) == 1)
		driver.Type(key);
	else
		return false;
	return true;
}

int WebDriver::OnResize(int, const EmscriptenUiEvent *, void *self)
{
	static_cast<WebDriver *>(self)->layoutDue = true;
	return false;
}

void WebDriver::SetHidden(bool value)
{
	if (value == hidden)
		return;
	hidden = value;
	world.SetPaused(hidden);
	// The time away is not game time.
	lastFrame = 0;
}

void WebDriver::Step()
{
	const double now = emscripten_get_now() / 1000.0;
	double seconds = lastFrame > 0 ? now - lastFrame : frameTime;
	lastFrame = now;
	seconds = std::clamp(seconds, 0.001, LongestFrame);
	resized = false;
	// A phone's keyboard opening over an edited field resizes the window: the game's screen stays as it
	// is until the edit ends.
	if (layoutDue && !textInput->IsOpen())
		Layout();
	for (int n = orbit_web_take_back_presses(); n > 0; --n)
		BackKey();
	if (const std::string typed = textInput->TakeTyped(); !typed.empty())
		Type(typed);
	if (std::string composing; textInput->TakeComposition(composing))
		world.GetEventSystem().QueueComposition(std::move(composing));
	for (int i = 0; i < stepsPerFrame; ++i)
		world.Step(static_cast<float>(seconds));
	textInput->SettleFocus();
	// The last few minutes are enough for the figures.
	if (stepMillis.size() >= 2 * KeptSteps)
		stepMillis.erase(stepMillis.begin(), stepMillis.begin() + KeptSteps);
	stepMillis.push_back(static_cast<float>(emscripten_get_now() - now * 1000.0));
}

}  // namespace Platform
