#pragma once

#include <filesystem>

namespace Engine {

// Where the player's persistent data lives by default.
class DataFolder {
public:
	// The environment variable that overrides the default folder.
	static constexpr const char *EnvironmentVariable = "ORBIT_RUNNERS_DATA_DIR";
	// The override if set, else the user's data directory for the game.
	static std::filesystem::path Default();
};

}  // namespace Engine
