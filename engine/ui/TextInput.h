#pragma once

#include "engine/render/Rect.h"

#include <string>

namespace Engine {

// The platform's own text entry (a phone's on-screen keyboard, a desktop's input method), open while
// an input field has the focus. A backend implements it and hands it to the event system, which opens
// it when a field takes the focus, keeps it over the field and closes it when the edit ends. What the
// player types comes back as typed text (Input::QueueText); what an input method is still composing
// comes back through EventSystem::QueueComposition.
class TextInput {
public:
	// What the entry is for: free text, or a number (a keyboard of digits).
	enum class Kind { Text, Number };

	virtual ~TextInput() = default;
	// Opens the entry for a field at a screen rectangle (pixels from the bottom left) holding a text.
	virtual void Open(const Rect &screenRect, const std::string &text, Kind kind) = 0;
	// The open field moved or its text changed (also when the field refused what was typed).
	virtual void Follow(const Rect &screenRect, const std::string &text) = 0;
	// Closes the entry: the edit ended.
	virtual void Close() = 0;
};

}  // namespace Engine
