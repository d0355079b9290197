#pragma once

#include "engine/Component.h"
#include "services/LocalizationSystem.h"

namespace Game {

// The language choice of the settings window: stores the chosen language under "Language" and
// reloads the active scene so every text is read again.
class GetLocalization : public Engine::Component {
public:
	using Language = LocalizationSystem::Language;

	// The stored language, or the system language when none is stored (or it is not a language name).
	static Language GetLanguage();
	// Sets and returns English (the device's language is not consulted).
	static Language GetSystemLanguage();
	// Chooses the next language, Portuguese wrapping to English.
	void SwitchLanguage();
	// Chooses the language of that value; past the last nothing happens, below 0 chooses English.
	void ChooseLanguage(int langIndex);
	// Chooses English.
	void ChooseDefaultLanguage();

	// Stores the language, makes it current and reloads the active scene.
	static void Choose(Language language);
};

}  // namespace Game
