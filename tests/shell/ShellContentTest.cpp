// The shell's screens from their layout records: a record that names an action its screen does not know,
// or holds a bad value, stops the start with its file and field named.
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "progression/PresentationContent.h"
#include "shell/LobbyScene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

class ShellContent : public ::testing::Test {
protected:
	TestSupport::TempFolder data{"data"};
	TestSupport::TempFolder assets{"assets"};

	// The content error that registering the lobby and the windows throws after the change, or "".
	std::string ErrorAfter(const std::string &file, const std::function<void(Json &)> &change)
	{
		std::filesystem::remove_all(assets.path);
		std::filesystem::create_directories(assets.path);
		TestSupport::CopyAssets(assets.path, {"Localization", "records"});
		const auto path = assets.path / "Layouts" / file;
		Json json = Json::parse(std::ifstream(path));
		change(json);
		std::ofstream(path) << json.dump(1);
		Engine::WorldOptions options;
		options.dataDir = data.path;
		options.assetsDir = assets.path;
		Engine::World world(options);
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		try {
			Game::PresentationContent::Register(world);
			Game::LobbyScene::Register(world);
		} catch (const Engine::ContentError &error) {
			EXPECT_EQ(world.GetLog().Count(error.what(), Engine::Log::Level::Error), 1) << "the error is also logged";
			return error.what();
		}
		return "";
	}
};

TEST_F(ShellContent, AnActionTheScreenDoesNotKnowOrABadValueStopsTheStart)
{
	struct Case {
		const char *file;
		std::function<void(Json &)> change;
		const char *message;
	};
	// The lobby's SafeArea holds the play button eleventh.
	const Case cases[] = {
		{"LobbyCanvas.json", [](Json &j) { j["children"][0]["children"][10]["onClick"] = "Fly"; },
			"assets/Layouts/LobbyCanvas.json: children[0].children[10].onClick: no action \"Fly\" on this screen ("},
		{"LobbyCanvas.json", [](Json &j) { j["values"]["camera"]["size"] = "large"; },
			"assets/Layouts/LobbyCanvas.json: values.camera.size: expected a number, found string"},
		{"LobbyCanvas.json", [](Json &j) { j["values"].erase("carousel"); }, "assets/Layouts/LobbyCanvas.json: node \"\" has no value \"carousel\""},
		// The settings rows lie in the window's scroll area: Window, Rows, Body; the sound row's tap is its switch.
		{"SettingsWindow.json", [](Json &j) { j["children"][1]["children"][1]["children"][0]["children"][0]["onClick"] = "SwitchLights"; },
			"assets/Layouts/SettingsWindow.json: children[1].children[1].children[0].children[0].onClick: no action \"SwitchLights\""},
		{"SettingsWindow.json", [](Json &j) { j["children"][1]["children"][1]["children"][0]["children"][2]["children"][2]["input"]["onEndEdit"] = "Rename"; },
			"children[1].children[1].children[0].children[2].children[2].input.onEndEdit: no action \"Rename\""},
		{"RateAppWindow.json", [](Json &j) { j["children"][1]["children"][4]["onClick"] = "RemindTomorrow"; },
			"assets/Layouts/RateAppWindow.json: children[1].children[4].onClick: no action \"RemindTomorrow\""},
		// A screen with no actions of its own takes none.
		{"FlagButton.json", [](Json &j) { j["onClick"] = "ChooseFlag"; }, "assets/Layouts/FlagButton.json: onClick: no action \"ChooseFlag\" on this screen ()"},
		{"ReallyQuitWindow.json", [](Json &j) { j["children"][1]["children"][1]["onClick"] = "QuitGame"; },
			"assets/Layouts/ReallyQuitWindow.json: children[1].children[1].onClick: no action \"QuitGame\""},
	};
	for (const Case &c : cases) {
		const std::string message = ErrorAfter(c.file, c.change);
		EXPECT_NE(message.find(c.message), std::string::npos) << c.message << "\ngave: " << message;
	}
	EXPECT_EQ(ErrorAfter("LobbyCanvas.json", [](Json &) {}), "");
}

}  // namespace
