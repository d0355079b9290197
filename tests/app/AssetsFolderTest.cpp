// Where the executable finds its assets.
#include "tests/support/TempFolder.h"

#include "app/AssetsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using TestSupport::TempFolder;

TEST(AssetsFolder, TheGivenFolderElseTheOneAboveTheExecutablesElseTheOneBesideIt)
{
	TempFolder root("install");
	const std::filesystem::path bin = root.path / "bin";
	std::filesystem::create_directories(bin / "assets");
	std::string error;
	EXPECT_EQ(App::AssetsFolder::Find({}, bin, error), bin / "assets");
	std::filesystem::create_directories(root.path / "assets");
	EXPECT_EQ(App::AssetsFolder::Find({}, bin, error), root.path / "assets");
	EXPECT_EQ(App::AssetsFolder::Find(bin, bin, error), bin);
	// A given folder that does not exist is an error, not a reason to look elsewhere.
	EXPECT_TRUE(App::AssetsFolder::Find(root.path / "missing", bin, error).empty());
	EXPECT_NE(error.find("missing"), std::string::npos);
	error.clear();
	EXPECT_TRUE(App::AssetsFolder::Find({}, root.path / "elsewhere" / "bin", error).empty());
	EXPECT_NE(error.find("--assets-dir"), std::string::npos);
	// The test itself runs from the build's tests/ folder, beside which the build stages assets/.
	EXPECT_EQ(App::AssetsFolder::Find({}, App::AssetsFolder::ExecutableDir(nullptr), error), std::filesystem::path(ORBIT_ASSETS_DIR).lexically_normal());
}

}  // namespace
