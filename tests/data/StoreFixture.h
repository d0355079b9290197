#pragma once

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

// A fresh, empty persistent-data folder (and assets folder) per test, removed afterwards.
class TempFolder {
public:
	TempFolder()
	{
		const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
		std::string name = std::string(info->test_suite_name()) + "_" + info->name();
		for (char &c : name)
			if (c == '/')
				c = '_';
		path = std::filesystem::temp_directory_path() / ("orbit-" + std::to_string(::getpid()) + "-" + name);
		std::filesystem::remove_all(path);
		std::filesystem::create_directories(path);
	}
	~TempFolder() { std::filesystem::remove_all(path); }
	TempFolder(const TempFolder &) = delete;
	TempFolder &operator=(const TempFolder &) = delete;

	std::filesystem::path path;
};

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
