/*
 * Checks what the localization lookups answer in a world with an empty store, and in one started
 * over a store that holds an unknown language name. The fixture writes the table and loads the
 * lobby before each test body. A restart keeps the store's folder, so the next start meets a text
 * added before it.
 */
#include "LocalizationWorld.h"

#include "data/SaveManager.h"
#include "engine/SceneManager.h"
#include "services/CSVLoader.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedString.h"
#include "services/TextLocalizerUI.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

using Game::CSVLoader;
using Game::GetLocalization;
using Game::LocalizationSystem;
using Language = LocalizationSystem::Language;

namespace {

using LocalizationSystemTest = LocalizationWorld;

TEST_F(LocalizationSystemTest, StartsInEnglishAndAnswersKeys)
{
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::English);
	EXPECT_EQ(LocalizationSystem::GetLocalisedValue("hello"), "Hello");
	EXPECT_EQ(LocalizationSystem::GetLocalisedValue("missing"), std::nullopt);
	EXPECT_EQ(LocalizationSystem::Localize("missing"), "missing");
	// The table has this row with an empty text, and Localize still answers the key.
	EXPECT_EQ(LocalizationSystem::Localize("blank"), "blank");
	EXPECT_EQ(Game::LocalizedString("hello").Value(), "Hello");
	EXPECT_EQ(Game::LocalizedString("missing").Value(), "");
	EXPECT_FALSE(Game::SaveManager::HasKey("Language"));
}

TEST_F(LocalizationSystemTest, AStoredTextThatIsNoLanguageNameGivesEnglish)
{
	Game::SaveManager::Add("Language", "Klingon");
	Restart();
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::English);
	EXPECT_EQ(world->GetLog().Count("is not a language name", Engine::Log::Level::Warning), 1);
	// Falling back to English leaves the stored text as it was.
	EXPECT_EQ(StoredLanguage(), "Klingon");
}

}  // namespace
