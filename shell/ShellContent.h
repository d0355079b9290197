#pragma once

namespace Engine {
class World;
}

namespace Game {

// The shell's templates, built from their layout records: the load screen, the settings window with
// its flag cell, the rate question. Every label is read from the localization table when a copy is
// made; the windows' controls call the actions their records name.
class ShellContent {
public:
	// The names the templates are registered under.
	static constexpr const char *LoadScreen = "LoadScreen";
	static constexpr const char *SettingsWindowName = "SettingsWindow";
	static constexpr const char *FlagCell = "FlagButton";
	static constexpr const char *RateWindow = "RateAppWindow";

	// Registers every template with the world's resources (again: replaces them); throws a
	// ContentError when a record names an action its window does not know.
	static void Register(Engine::World &world);
};

}  // namespace Game
