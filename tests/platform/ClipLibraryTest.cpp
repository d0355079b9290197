#include "platform/audio/ClipLibrary.h"

#include "engine/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A clip whose file arrives after it was first asked for (a later download) plays once the library
// looks again; one that still has no file stays silent, and found clips stay as they were.
TEST(ClipLibrary, FindsAClipThatArrivedAfterItWasMissing)
{
	TestSupport::TempFolder folder("sounds");
	const std::filesystem::path shipped = std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio";
	std::filesystem::copy_file(shipped / "Coin.ogg", folder.path / "Coin.ogg");
	Engine::Log log;
	Platform::ClipLibrary library(folder.path, log);
	const auto coin = library.Get("Coin");
	ASSERT_TRUE(coin);
	EXPECT_FALSE(library.Get("Kill"));

	std::filesystem::copy_file(shipped / "Kill.ogg", folder.path / "Kill.ogg");
	EXPECT_FALSE(library.Get("Kill")) << "kept as missing until the library is told to look again";
	library.ForgetMissing();
	EXPECT_TRUE(library.Get("Kill"));
	EXPECT_FALSE(library.Get("Nothing"));
	EXPECT_EQ(library.Get("Coin"), coin);
}

}  // namespace
