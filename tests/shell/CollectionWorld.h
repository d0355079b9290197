/*
 * Gives the collection and gift tests a loaded lobby and helpers around the player's skins. Some
 * helpers set or read the live data through Data(), while Saved and Journal read the files in the
 * world's folder, so a test can compare memory with what reached the disk. SetUp loads the lobby
 * before each test body runs.
 */
#pragma once

#include "tests/shell/ShellWorld.h"

#include "content/Economy.h"
#include "data/GameData.h"
#include "data/SaveManager.h"
#include "engine/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/VisualChanger.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/FreeGiftPopup.h"
#include "progression/NewSkinPopup.h"
#include "progression/SkinButton.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/LocalAttributionAnalytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

// The lobby of a shell world, with its collection window to open.
class CollectionWorld : public GameTest::ShellWorld {
protected:
	// Points at the lobby loaded last. A test that calls LoadLobby again has to assign the result
	// here, or the helpers go on using the earlier lobby.
	Game::LobbyController *lobby = nullptr;

	void SetUp() override { lobby = &LoadLobby(); }

	Game::CharacterInfoWindow &OpenCollection()
	{
		lobby->ShowCollection();
		auto *window = world.FindObjectOfType<Game::CharacterInfoWindow>();
		EXPECT_NE(window, nullptr);
		return *window;
	}
	// Owns every skin slot, or every one but (c, j).
	void OwnAllBut(int c = -1, int j = -1)
	{
		// Overwrites ownership completely, so slot (c, j) becomes unowned even if it was owned
		// before. The defaults of -1 match no index and leave nothing out.
		auto &owned = Data().unlocksList;
		for (std::size_t a = 0; a < owned.size(); ++a)
			for (std::size_t b = 0; b < owned[a].size(); ++b)
				owned[a][b] = !(static_cast<int>(a) == c && static_cast<int>(b) == j);
		Data().UpdateSkinCollection();
	}
	bool Owned(int c, int j) { return Data().unlocksList[static_cast<std::size_t>(c)][static_cast<std::size_t>(j)]; }
	int OwnedCount()
	{
		int n = 0;
		for (const auto &slots : Data().unlocksList)
			for (bool s : slots)
				n += s;
		return n;
	}
	// The player data as the settings file holds it now.
	Game::GameData Saved()
	{
		std::ifstream in(folder.path / Game::SaveManager::FileName);
		// The file is JSON whose SavedData field is a string with its own format inside, hence two
		// parses. If the inner one fails, the test is marked failed and goes on with default data.
		const nlohmann::json file = nlohmann::json::parse(in);
		const auto record = Game::GameData::Parse(file.at("SavedData").get<std::string>());
		EXPECT_TRUE(record);
		return record.value_or(Game::GameData{});
	}
	int Journal(const std::string &name)
	{
		// Each line is one JSON event, and the count covers the whole file. A file that can't be
		// opened gives 0.
		std::ifstream in(folder.path / Game::LocalAttributionAnalytics::FileName);
		int n = 0;
		for (std::string line; std::getline(in, line);)
			n += nlohmann::json::parse(line)["name"] == name;
		return n;
	}
	static const std::string &Bubble(const Game::CharacterInfoWindow &w) { return w.notEnoughMoney->GetComponentInChildren<Engine::Text>(true)->text; }
};
