/*
 * Gives the store tests their file helpers and a ready world. A test writes a file with WriteText,
 * builds a world over the same folder with MakeWorld and compares the bytes with ReadText; the
 * fixed clock makes names and times derived from it predictable.
 */
#pragma once

#include "tests/support/TempFolder.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace GameTest {

using TempFolder = TestSupport::TempFolder;

// A missing file reads as an empty string, just like an empty one, so a test that needs the
// difference must check for existence itself.
inline std::string ReadText(const std::filesystem::path &file)
{
	std::ifstream in(file, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

inline void WriteText(const std::filesystem::path &file, const std::string &text)
{
	std::filesystem::create_directories(file.parent_path());
	// The unnamed stream is destroyed at the end of the statement, which flushes and closes the
	// file before the caller goes on.
	std::ofstream(file, std::ios::binary) << text;
}

// A world over a data folder (below the temp folder) and an assets folder, quiet, with a fixed clock.
inline std::unique_ptr<Engine::World> MakeWorld(const std::filesystem::path &dataDir, std::filesystem::path assetsDir = {})
{
	Engine::WorldOptions options;
	options.dataDir = dataDir;
	options.assetsDir = assetsDir.empty() ? std::filesystem::path(ORBIT_ASSETS_DIR) : assetsDir;
	auto world = std::make_unique<Engine::World>(options);
	world->GetLog().SetEcho(false);
	world->GetLog().SetCapture(true);
	// 2026-12-23 09:15:02.1234567 at +01:00.
	world->GetClock().SetFixed(Engine::LocalDateTime{639336141021234567, 60});
	return world;
}

}  // namespace GameTest
