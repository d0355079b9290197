#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Where an application's persistent data lives by default.
class DataFolder {
public:
	// The environment variable's folder if it is named and set, else the user's data directory for
	// the application ($XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>), else <appName>-data.
	static std::filesystem::path Default(const std::string &appName, const std::string &environmentVariable);
};

}  // namespace Engine
