#pragma once

#include "engine/ui/TextInput.h"

#include <functional>

namespace Platform {

// The desktop's text entry: SDL's text input runs only while a field has the focus, and the input
// method's candidate window opens at the field's rectangle. Typed text and the input method's
// composition come back as SDL events, which SdlWindow hands to the world.
class SdlTextInput : public Engine::TextInput {
public:
	// How a rectangle in screen pixels (from the bottom left) reads in window points (from the top left).
	using ToWindow = std::function<Engine::Rect(const Engine::Rect &)>;

	explicit SdlTextInput(ToWindow toWindow);

	void Open(const Engine::Rect &screenRect, const std::string &text, Kind kind) override;
	void Follow(const Engine::Rect &screenRect, const std::string &text) override;
	void Close() override;
	// Whether a field is being edited (keys that play the game then type instead).
	bool IsOpen() const { return open; }

private:
	void Place(const Engine::Rect &screenRect);

	ToWindow toWindow;
	bool open = false;
};

}  // namespace Platform
