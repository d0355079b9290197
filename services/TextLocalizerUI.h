#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "services/LocalizedString.h"

namespace Game {

// Fills the text widget on its object with the text of a localization key when its scene starts.
class TextLocalizerUI : public Engine::Component {
public:
	// The text widget; taken from the object at start.
	Engine::Handle<Engine::Text> textField;
	// The key of the text.
	LocalizedString localizedString;

protected:
	// Reads the key in the current language into the widget.
	void Start() override;
};

}  // namespace Game
