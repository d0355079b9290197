#include "engine/DataFolder.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path DataFolder::Default()
{
	if (const char *over = std::getenv(EnvironmentVariable); over && *over)
		return over;
	if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
		return std::filesystem::path(xdg) / "orbit-runners";
	if (const char *home = std::getenv("HOME"); home && *home)
		return std::filesystem::path(home) / ".local" / "share" / "orbit-runners";
	return "orbit-runners-data";
}

}  // namespace Engine
