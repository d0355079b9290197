#pragma once

namespace App {

// The game's name as the system sees it: it names the per-user data folder, and the environment
// variable that overrides that folder.
struct GameIdentity {
	static constexpr const char *AppName = "orbit-runners";
	static constexpr const char *DataDirVariable = "ORBIT_RUNNERS_DATA_DIR";
	// The game's version, which a recording names: raise it when a release changes what a match does.
	static constexpr const char *Version = "1.0";
};

}  // namespace App
