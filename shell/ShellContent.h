#pragma once

namespace Engine {
class World;
}

namespace Game {

// The shell's templates: the load screen, the settings window with its flag cell, the rate question.
// Every label is read from the localization table when a copy is made.
class ShellContent {
public:
	// The names the templates are registered under.
	static constexpr const char *LoadScreen = "LoadScreen";
	static constexpr const char *SettingsWindowName = "SettingsWindow";
	static constexpr const char *FlagCell = "FlagButton";
	static constexpr const char *RateWindow = "RateAppWindow";

	// Registers every template with the world's resources (again: replaces them).
	static void Register(Engine::World &world);
};

}  // namespace Game
