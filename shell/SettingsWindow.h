#pragma once

#include "engine/Handle.h"
#include "engine/Template.h"
#include "ui/Window.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Image;
class InputField;
class Object;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

// The settings window: music and sound, the player's name and flag, the language, the maker's links,
// sending a recording of the run where the platform can, and the match tuning (turning rate, acceleration, extra projectiles, four switches, a reset).
class SettingsWindow : public Window {
public:
	// Mixer parameter names.
	static constexpr const char *MusicVolume = "MusicVolume";
	static constexpr const char *EffectsVolume = "EffectsVolume";
	// The flag shown when the player has chosen none.
	static constexpr const char *DefaultFlag = "Default_flag";
	// The name shown when the player has none.
	static constexpr const char *DefaultName = "DefaultName";
	// The resource folder of the flag pictures.
	static constexpr const char *FlagFolder = "Sprites/CountryFlags";
	// The values of the reset.
	static constexpr float DefaultStartSpeed = 10;
	static constexpr float DefaultAcceleration = 0.05f;

	// The name field's text and the editable field.
	Engine::Handle<Engine::Text> playerNameInput;
	Engine::Handle<Engine::InputField> playerNameInputField;
	// The row under the name field that says a typed character was refused (shown while it applies).
	Engine::Handle<Engine::Object> playerNameHint;
	Engine::Handle<Engine::Image> soundButtonImage;
	Engine::Handle<Engine::Image> musicButtonImage;
	// One flag cell (with a FlagButton) and the grid the cells go into.
	Engine::TemplateRef flagButton;
	Engine::Handle<Engine::RectTransform> flagPlace;
	Engine::Handle<Engine::Image> chosenFlag;
	Engine::Handle<Engine::Object> flagPanel;
	Engine::Handle<Engine::Object> languagePanel;
	// The row of the control that sends the player's recording of the run: shown only where one can be sent.
	Engine::Handle<Engine::Object> sendReplayRow;
	// The window's body; its height is computed at start from its active rows.
	Engine::Handle<Engine::RectTransform> windowRectTransform;
	std::string enabledSprite;
	std::string disabledSprite;
	Engine::Handle<Engine::InputField> startSpeedInput;
	Engine::Handle<Engine::InputField> accelerationInput;
	Engine::Handle<Engine::InputField> projectilesDeltaInput;
	Engine::Handle<Engine::Image> ownDamageButtonImage;
	Engine::Handle<Engine::Image> startShieldButtonImage;
	Engine::Handle<Engine::Image> obstaclesButtonImage;
	Engine::Handle<Engine::Image> dumbBotsButtonImage;

	// The open settings window, or null.
	static SettingsWindow *Instance();
	// Every flag picture by name, in load order (loaded once per run).
	static const std::vector<std::pair<std::string, std::string>> &CountryFlags();

	// The switches: each inverts its flag in the data hub, shows it and stores it at once; music and
	// sound also set their mixer level.
	void SwitchMusic();
	void SwitchSound();
	void SwitchDumbBots();
	void SwitchObstacles();
	void SwitchOwnDamage();
	void SwitchStartShield();
	// Gives the name field the focus.
	void StartChangePlayerName();
	// The name field's end of edit: stores the name without control characters, within the field's limit.
	void ChangePlayerName();
	// Shows or hides the hint under the name field (the field refused a character the game cannot draw).
	void ShowNameHint(bool shown);
	// The tuning fields' end of edit: text that is not a finite number in range leaves the value, logged.
	void ChangeSpeed();
	void ChangeAcceleration();
	void ChangeProjectilesDelta();
	// Resets the tuning fields and switches (the start shield keeps its value).
	void ToDefault();
	void OpenFlagPanel();
	void OpenLanguagePanel();
	// Chooses a flag (sprite name and key) and hides the grid.
	void ChooseFlag(const std::string &flag, const std::string &flagKey);
	// Chooses one of the languages (by its place in LocalizationSystem::Languages) and reloads the scene in it.
	void ChooseLanguage(int langIndex);
	void OpenPrivacyPage();
	void OpenSitePage();
	// Sends the player's recording of the run (in the browser: downloads it, for a bug report).
	void SendReplay();
	// The switch look: the on or off sprite and the "on_txt" or "off_txt" caption.
	void ChangeButtonVisuals(Engine::Image *buttonImage, bool state);

	// A decimal number in the invariant format (white space, sign, point and exponent allowed), or nothing.
	static std::optional<double> ReadDecimal(const std::string &text);
	// A whole number in the invariant format (white space and sign allowed), or nothing.
	static std::optional<long long> ReadInteger(const std::string &text);
	// The name without control characters or line breaks, cut to limit characters (0: no limit).
	static std::string CleanName(const std::string &name, int limit);

protected:
	void Awake() override;
	void Start() override;
	void OnDestroy() override;

private:
	void OpenPanel(Engine::Object *panel);
	void ShowFlag();
	void ComputeHeight();
	bool registered = false;
};

}  // namespace Game
