/*
 * Copies the text into the widget once, at start, so a language change reaches it through the
 * scene reload that GetLocalization::Choose requests.
 */
#include "services/TextLocalizerUI.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace Game {

void TextLocalizerUI::Start()
{
	textField = GetObject().GetComponent<Engine::Text>();
	if (Engine::Text *text = textField.Get())
		text->text = localizedString.Value();
	else
		GetWorld().GetLog().Warning("TextLocalizerUI on " + GetObject().Name() + " has no text widget");
}

}  // namespace Game
