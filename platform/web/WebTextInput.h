#pragma once

#include "engine/ui/TextInput.h"

#include <functional>
#include <string>

namespace Platform {

// The browser's text entry: an invisible input of the page (platform/web/page/text-entry.js) laid over
// the focused field, so that a phone opens its keyboard and its input method for it. What is typed
// into it and what its input method composes are taken once per frame (TakeTyped, TakeComposition).
class WebTextInput : public Engine::TextInput {
public:
	// How a rectangle in screen pixels (from the canvas's bottom left) reads in CSS pixels of the page
	// (from the window's top left).
	using ToPage = std::function<Engine::Rect(const Engine::Rect &)>;

	explicit WebTextInput(ToPage toPage);

	void Open(const Engine::Rect &screenRect, const std::string &text, Kind kind) override;
	void Follow(const Engine::Rect &screenRect, const std::string &text) override;
	void Close() override;

	// Whether a field is being edited (the page's input has the keys then).
	bool IsOpen() const { return open; }
	// Focuses the page's input now, at a screen point: called inside the player's touch on a field.
	void FocusNow(Engine::Vec2 screenPoint);
	// What was typed since the last call (UTF-8; "\b" erases, "\n" ends the edit).
	std::string TakeTyped();
	// Whether the composition changed since the last call, and what it is now.
	bool TakeComposition(std::string &composing);
	// The page's input was focused for a touch that gave no field the focus after all: let it go.
	void SettleFocus();

private:
	ToPage toPage;
	bool open = false;
	bool focusedEarly = false;
};

}  // namespace Platform
