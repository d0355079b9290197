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
