/*
 * Turns a language choice into saved, current and visible state. GetLanguage answers from the
 * saved name and falls back to English; the choosing methods settle on one Language value and pass
 * it to Choose, which saves its name, sets it in LocalizationSystem and loads the active scene
 * again.
 */
#include "services/GetLocalization.h"

#include "data/SaveManager.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace Game {

GetLocalization::Language GetLocalization::GetLanguage()
{
	if (!SaveManager::HasKey("Language"))
		return GetSystemLanguage();
	const std::string stored = SaveManager::GetValue<std::string>("Language");
	if (const auto language = LocalizationSystem::ParseName(stored))
		return *language;
	Engine::World::Current().GetLog().Warning("The stored language \"" + stored + "\" is not a language name; using English");
	return GetSystemLanguage();
}

GetLocalization::Language GetLocalization::GetSystemLanguage()
{
	// On first use SetLanguage goes through State(), which itself calls GetLanguage; the flag
	// State() sets beforehand keeps the two from calling each other endlessly.
	LocalizationSystem::SetLanguage(Language::English);
	return Language::English;
}

void GetLocalization::SwitchLanguage()
{
	const int count = static_cast<int>(LocalizationSystem::Languages.size());
	// Relies on the enumeration running from 0 without gaps: Portuguese is 6, and (6 + 1) % 7
	// gives 0, English.
	const int next = (static_cast<int>(LocalizationSystem::CurrentLanguage()) + 1) % count;
	Choose(static_cast<Language>(next));
}

void GetLocalization::ChooseLanguage(int langIndex)
{
	if (langIndex >= static_cast<int>(LocalizationSystem::Languages.size()))
		return;
	if (langIndex < 0) {
		GetWorld().GetLog().Warning("Language index " + std::to_string(langIndex) + " is not a language; choosing English");
		langIndex = 0;
	}
	Choose(static_cast<Language>(langIndex));
}

void GetLocalization::ChooseDefaultLanguage()
{
	Choose(GetSystemLanguage());
}

void GetLocalization::Choose(Language language)
{
	// Saving and setting come before the load, so texts read by the reloaded scene use the new
	// language.
	SaveManager::Add("Language", std::string(LocalizationSystem::Name(language)));
	LocalizationSystem::SetLanguage(language);
	Engine::World &world = Engine::World::Current();
	world.Scenes().Load(world.Scenes().ActiveName());
}

}  // namespace Game
