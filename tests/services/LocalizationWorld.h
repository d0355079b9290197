/*
 * Gives localization tests a running world whose table, store and lobby lie in a temporary folder
 * of their own. SetUp writes the table and then calls Restart, which builds the world and loads
 * the lobby. Each load looks up "hello" and appends the answer to shown, so tests can tell how
 * often and in which language the lobby was loaded.
 */
#pragma once

#include "data/SaveManager.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "services/TextLocalizerUI.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A world over a small localization table in its own folder, whose lobby shows the text of "hello".
class LocalizationWorld : public ::testing::Test {
protected:
	void SetUp() override
	{
		GameTest::WriteText(folder.path / "assets" / "Localization" / "Localization.csv",
			"\"key\", \"en\", \"ru\", \"fr\", \"ger\", \"jap\", \"kor\", \"por\"\n"
			"\"hello\", \"Hello\", \"Привет\", \"Bonjour\", \"Hallo\", \"こんにちは\", \"안녕하세요\", \"Olá\"\n"
			"\"blank\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"\n");
		Restart();
	}
	void Restart()
	{
		// The old world has to be gone before the new one is made over the same data folder.
		world.reset();
		world = GameTest::MakeWorld(folder.path / "data", folder.path / "assets");
		world->Scenes().Register("Lobby", [this](Engine::World &w) {
			shown.push_back(Game::LocalizationSystem::Localize("hello"));
			w.CreateObject("Buttons").AddComponent<Game::GetLocalization>();
			Engine::Object &title = w.CreateObject("Title");
			title.AddComponent<Engine::Text>().text = "unset";
			title.AddComponent<Game::TextLocalizerUI>().localizedString = "hello";
		});
		world->Scenes().LoadNow("Lobby");
	}
	Game::GetLocalization &Buttons() { return *world->FindObjectOfType<Game::GetLocalization>(); }
	std::string StoredLanguage() { return Game::SaveManager::GetStringValue("Language"); }
	std::string Title() { return world->FindObjectOfType<Engine::Text>()->text; }

	// Outlives world, since members are destroyed in reverse order.
	GameTest::TempFolder folder;
	std::unique_ptr<Engine::World> world;
	std::vector<std::string> shown;
};
