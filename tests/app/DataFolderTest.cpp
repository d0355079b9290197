// Where the game keeps its data.
#include "engine/DataFolder.h"
#include "app/GameIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(DataFolder, TheVariableNamedByTheApplicationElseItsFolderUnderTheUsersData)
{
	const char *savedXdg = std::getenv("XDG_DATA_HOME");
	// Copied into a string, since the setenv calls below may invalidate the pointer that getenv
	// returned.
	const std::string xdg = savedXdg ? savedXdg : "";
	::setenv("XDG_DATA_HOME", "/xdg", 1);
	::unsetenv(App::GameIdentity::DataDirVariable);
	EXPECT_EQ(Engine::DataFolder::Default("some-game", App::GameIdentity::DataDirVariable), std::filesystem::path("/xdg/some-game"));
	::setenv(App::GameIdentity::DataDirVariable, "/over", 1);
	// The variable's value is the folder itself; the application's name is not appended to it.
	EXPECT_EQ(Engine::DataFolder::Default("some-game", App::GameIdentity::DataDirVariable), std::filesystem::path("/over"));
	// Another application's variable is not this one's.
	EXPECT_EQ(Engine::DataFolder::Default("other", "OTHER_DATA_DIR"), std::filesystem::path("/xdg/other"));
	// An empty variable name means there is no override to look up.
	EXPECT_EQ(Engine::DataFolder::Default("other", ""), std::filesystem::path("/xdg/other"));
	::unsetenv(App::GameIdentity::DataDirVariable);
	// The null pointer tells an unset variable from an empty one, so later tests in this process
	// find the environment as it was.
	if (savedXdg)
		::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
	else
		::unsetenv("XDG_DATA_HOME");
}

}  // namespace
