#include "tests/platform/GameFont.h"
#include "tests/shell/ShellWorld.h"

#include "engine/ui/Text.h"
#include "game/match/ControllerPvE.h"
#include "progression/Debriefing.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "shell/SettingsWindow.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Language = Game::LocalizationSystem::Language;

// Every screen of the game in one language, with the game font's real metrics: each text on screen
// fits its box (shrunk if it must, never cut with an ellipsis).
class TextFit : public GameTest::ShellWorld, public ::testing::WithParamInterface<Language> {
protected:
	std::vector<std::string> overflows;

	void SetUp() override
	{
		world.SetTextMetrics(GameFont());
		Data();
		Game::GetLocalization::Choose(GetParam());
	}

	// Notes every shown text of the screen that does not fit its box or had to be cut.
	void Check(const std::string &screen)
	{
		for (const auto &object : world.Objects()) {
			if (object->IsDestroyed() || !object->ActiveInHierarchy())
				continue;
			const auto *text = object->GetComponent<Engine::Text>();
			if (!text || !text->Enabled() || text->DisplayText().empty())
				continue;
			const Engine::TextFit &fit = text->Fitted();
			if (!fit.fits || fit.cut)
				overflows.push_back(screen + ": " + object->Name() + " \"" + text->DisplayText() + "\"" + (fit.cut ? " is cut" : " overflows"));
		}
	}

	// Opens a window of the lobby, lets its entrance play, checks it and closes every window.
	void Window(const std::string &screen, const std::function<void()> &open)
	{
		open();
		Run(1.5);
		Check(screen);
		Game::WindowManager::Instance().CloseAll();
		Run(0.5);
	}
};

TEST_P(TextFit, EveryScreensTextsFitTheirBoxes)
{
	Game::LobbyController &lobby = LoadLobby();
	Run(2);
	Check("lobby");
	Window("settings", [&] { lobby.ShowSettingsMenu(); });
	Window("language panel", [&] {
		lobby.ShowSettingsMenu();
		Run(1);
		for (const auto &object : world.Objects())
			if (auto *settings = object->GetComponent<Game::SettingsWindow>(); settings && !object->IsDestroyed())
				settings->OpenLanguagePanel();
	});
	Window("collection", [&] { lobby.ShowCollection(); });
	Window("character info", [&] { lobby.ShowCharacterInfo(); });
	Window("next character", [&] { lobby.ShowNextCharacterInfo(); });
	Window("free gift", [&] { lobby.ShowFreeGift(); });

	// A match, watched through its kills to the results.
	LoadGame();
	Run(3);
	Check("match");
	for (int second = 0; second < 120 && !Game::Debriefing::ShownContinueButton(); ++second) {
		Run(1);
		Check("match");
	}
	ASSERT_NE(Game::Debriefing::ShownContinueButton(), nullptr) << "the match ends on the results";
	Run(3);
	Check("results");

	std::string list;
	for (const std::string &line : overflows)
		if (list.find(line) == std::string::npos)
			list += "\n  " + line;
	EXPECT_TRUE(overflows.empty()) << Game::LocalizationSystem::Name(GetParam()) << ":" << list;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit,
	::testing::Values(Language::English, Language::Russian, Language::French, Language::German, Language::Japanese, Language::Korean, Language::Portuguese),
	[](const ::testing::TestParamInfo<Language> &info) { return std::string(Game::LocalizationSystem::Name(info.param)); });

}  // namespace
