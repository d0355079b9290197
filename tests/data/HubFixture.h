#pragma once

#include "data/DataController.h"
#include "data/LookSource.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "tests/data/StoreFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace GameTest {

// A stand-in for a runner's look list.
class FixtureLooks : public Engine::Component, public Game::LookSource {
public:
	int looks = 0;
	int LookCount() const override { return looks; }
};

// A data hub over its own records and character templates: characters with the given numbers of
// looks, and a skin configuration with the given slots per character.
class HubFixture : public ::testing::Test {
protected:
	std::filesystem::path Dir() const { return folder.path / "data"; }
	std::filesystem::path Assets() const { return folder.path / "assets"; }
	std::filesystem::path File() const { return Dir() / "SettingsData.json"; }

	// Writes the records "milestones", "SkinConfig" and "progress_cfg" for characters with these look
	// counts; the skin configuration has one slot per look (flags: slot 0 selected, character 0's slot 1 owned).
	void WriteRecords(const std::vector<int> &looks, std::vector<int> configSlots = {})
	{
		lookCounts = looks;
		if (configSlots.empty())
			for (int n : looks)
				configSlots.push_back(n > 0 ? n - 1 : 0);
		nlohmann::ordered_json milestones = {{"uid", "milestones"}, {"characters", nlohmann::ordered_json::array()}};
		for (std::size_t c = 0; c < looks.size(); ++c)
			milestones["characters"].push_back({{"scoreThreshold", 100.0 * double(c)}, {"characterTemplate", "Runner" + std::to_string(c)}});
		milestones["mysteryCharacters"] = {{{"scoreThreshold", 0}}};
		nlohmann::ordered_json skins = {{"uid", "SkinConfig"}, {"charID", nlohmann::ordered_json::array()}};
		for (std::size_t c = 0; c < configSlots.size(); ++c) {
			nlohmann::ordered_json slots = nlohmann::ordered_json::array();
			for (int j = 0; j < configSlots[c]; ++j)
				slots.push_back({{"unlocked", c == 0 && j == 1}, {"selected", j == 0}});
			skins["charID"].push_back({{"skinID", slots}});
		}
		WriteText(Assets() / "records" / "milestones.json", milestones.dump(2));
		WriteText(Assets() / "records" / "SkinConfig.json", skins.dump(2));
		WriteText(Assets() / "records" / "progress_cfg.json", R"({"uid": "progress_cfg", "allPlayersThreshold": 2400})");
	}

	// A new run: a fresh world over the same folders with the character templates registered.
	Engine::World &Start()
	{
		world.reset();
		world = MakeWorld(Dir(), Assets());
		for (std::size_t c = 0; c < lookCounts.size(); ++c) {
			const int looks = lookCounts[c];
			world->GetResources().RegisterTemplate(Engine::MakeTemplate("Runner" + std::to_string(c), [looks](Engine::World &w) -> Engine::Object & {
				Engine::Object &root = w.CreateObject("Runner");
				Engine::Object &body = w.CreateObject("Body", &root);
				body.AddComponent<FixtureLooks>().looks = looks;
				return root;
			}));
		}
		return *world;
	}

	// The hub after its first frame.
	Game::DataController &Hub()
	{
		Game::DataController &hub = Game::DataController::Instance();
		world->Step(1.0f / 60);
		return hub;
	}

	TempFolder folder;
	std::vector<int> lookCounts;
	std::unique_ptr<Engine::World> world;
};

}  // namespace GameTest
