#pragma once

#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace ContentTest {

// Worlds whose assets are a copy of the game's content records, one of them changed.
class ContentRecords : public ::testing::Test {
protected:
	using Json = nlohmann::ordered_json;

	TestSupport::TempFolder data{"data"};
	TestSupport::TempFolder assets{"assets"};

	std::unique_ptr<Engine::World> World() { return TestSupport::CapturedWorld(data.path, assets.path); }

	void CopyContent() { TestSupport::CopyAssets(assets.path, {}); }

	// Starts the assets over with the game's content records alone.
	void CopyContentAfresh()
	{
		std::filesystem::remove_all(assets.path);
		std::filesystem::create_directories(assets.path);
		CopyContent();
	}

	void Edit(const std::string &file, const std::function<void(Json &)> &change)
	{
		const auto path = assets.path / file;
		Json json = Json::parse(std::ifstream(path));
		change(json);
		std::ofstream(path) << json.dump(1);
	}

	// The message of the content error that read throws on the world, or "" when it reads; the
	// error is also logged.
	static std::string ErrorOf(Engine::World &world, const std::function<void(Engine::World &)> &read)
	{
		try {
			read(world);
		} catch (const Engine::ContentError &error) {
			EXPECT_EQ(world.GetLog().Count(error.what(), Engine::Log::Level::Error), 1) << "the error is also logged";
			return error.what();
		}
		return "";
	}
};

}  // namespace ContentTest
