/*
 * Builds a small resource folder on disk and checks that a good record loads, while a missing
 * file, broken JSON, a path out of the folder and an unknown template yield nothing.
 */
#include "engine/Resources.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

TEST(Resources, MissingAndEscapingPathsAreLoggedAndYieldNothing)
{
	const auto root = std::filesystem::temp_directory_path() / "orbit-resources-test";
	// The folder name is fixed, so an interrupted run can leave it behind; this call accepts an
	// existing folder and the streams overwrite its files.
	std::filesystem::create_directories(root / "records");
	std::ofstream(root / "records" / "cfg.json") << R"({"a": 1})";
	std::ofstream(root / "records" / "broken.json") << "{";
	Engine::Log log;
	log.SetEcho(false);
	log.SetCapture(true);
	Engine::Resources resources(root, log);
	// Paths are relative to the root and leave out the .json ending.
	EXPECT_EQ((*resources.LoadJson("records/cfg"))["a"], 1);
	EXPECT_FALSE(resources.LoadJson("records/missing"));
	EXPECT_FALSE(resources.LoadJson("records/broken"));
	EXPECT_FALSE(resources.LoadText("../etc/passwd"));
	EXPECT_FALSE(resources.FindTemplate("Nope"));
	EXPECT_EQ(log.Count("missing"), 1);
	EXPECT_EQ(log.Count("not valid JSON: records/broken"), 1);
	EXPECT_EQ(log.Count("Template not found: Nope"), 1);
	std::filesystem::remove_all(root);
}
