/*
 * Picks the folder for an application's data from the environment, first match first; a variable
 * set to nothing counts as unset.
 */
#include "engine/DataFolder.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path DataFolder::Default(const std::string &appName, const std::string &environmentVariable)
{
	if (!environmentVariable.empty())
		if (const char *over = std::getenv(environmentVariable.c_str()); over && *over)
			return over;
	if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
		return std::filesystem::path(xdg) / appName;
	if (const char *home = std::getenv("HOME"); home && *home)
		return std::filesystem::path(home) / ".local" / "share" / appName;
	// Relative, so it lies under the working directory.
	return appName + "-data";
}

}  // namespace Engine
