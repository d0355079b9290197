#include "platform/audio/ClipLibrary.h"
#include "engine/Log.h"
#include "platform/audio/SoftwareMixer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

TEST(ClipLibrary, MissingBrokenAndOutsideClipsAreSilentAndSaidOnce)
{
	const TestSupport::TempFolder folder("audio");
	std::ofstream(folder.path / "Broken.ogg") << "not a vorbis stream";
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Platform::ClipLibrary clips(folder.path, log);
	for (const char *name : {"Missing", "Broken", "../Missing", ""}) {
		EXPECT_EQ(clips.Get(name), nullptr) << name;
		EXPECT_EQ(clips.Get(name), nullptr) << name;
	}
	EXPECT_EQ(log.Entries().size(), 4u);
	EXPECT_EQ(log.Count("does not decode"), 1);
	EXPECT_EQ(log.Count("not a plain name"), 2);
}

// A clip whose file arrives after it was first asked for (a later download) plays once the library
// looks again; one that still has no file stays silent, and found clips stay as they were. While the
// files are awaited, a missing one is not said; one still missing after the download is, once.
TEST(ClipLibrary, FindsAClipThatArrivedAfterItWasMissing)
{
	for (const bool awaited : {false, true}) {
		SCOPED_TRACE(awaited ? "awaited" : "not awaited");
		TestSupport::TempFolder folder("sounds");
		const std::filesystem::path shipped = std::filesystem::path(ORBIT_ASSETS_DIR) / "Audio";
		std::filesystem::copy_file(shipped / "Coin.ogg", folder.path / "Coin.ogg");
		Engine::Log log;
		log.SetEcho(false);
		log.SetCapture(true);
		Platform::ClipLibrary library(folder.path, log);
		if (awaited)
			library.AwaitFiles();
		const auto coin = library.Get("Coin");
		ASSERT_TRUE(coin);
		EXPECT_FALSE(library.Get("Kill"));
		EXPECT_FALSE(library.Get("Nothing"));
		EXPECT_EQ(log.Count("has no file"), awaited ? 0 : 2);

		std::filesystem::copy_file(shipped / "Kill.ogg", folder.path / "Kill.ogg");
		EXPECT_FALSE(library.Get("Kill")) << "kept as missing until the library is told to look again";
		library.ForgetMissing();
		EXPECT_TRUE(library.Get("Kill"));
		EXPECT_FALSE(library.Get("Nothing"));
		EXPECT_FALSE(library.Get("Nothing"));
		EXPECT_EQ(log.Count("\"Nothing\" has no file"), awaited ? 1 : 2) << "said again only when it was looked for again";
		EXPECT_EQ(log.Count("\"Kill\""), awaited ? 0 : 1);
		EXPECT_EQ(library.Get("Coin"), coin);
	}
}
