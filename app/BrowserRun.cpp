#include "app/BrowserRun.h"

#include "data/DataController.h"
#include "data/SaveManager.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "progression/Debriefing.h"
#include "progression/PresentationContent.h"
#include "shell/Install.h"
#include "shell/LobbyScene.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/SceneLoader.h"
#include "ui/WindowManager.h"

#include <nlohmann/json.hpp>

namespace App {

namespace {
// The notices' texts in the localization table.
constexpr const char *CannotSaveKey = "progress_not_saved";
constexpr const char *KeptAsideKey = "saved_data_kept";
// The font size of the notices' text (the notice window's own is 48).
constexpr int NoticeFontSize = 40;
// Frames the lobby runs before a notice opens over it.
constexpr int SettledLobbyFrames = 30;
}  // namespace

BrowserRun::BrowserRun(Engine::World &world) : world(world)
{
	Game::Install(world);
	world.Scenes().Load(Game::LobbyScene::sceneName);
}

std::optional<std::string> BrowserRun::AfterFrame(int storageProblems)
{
	const bool results = Game::Debriefing::ShownContinueButton() != nullptr;
	std::optional<std::string> line;
	if (results && !resultsShown) {
		++matches;
		const Game::DataController &data = Game::DataController::Instance();
		nlohmann::ordered_json match;
		match["match"] = matches;
		match["place"] = data.realPlayerPlace;
		match["finalScore"] = Game::Debriefing::Instance() ? Game::Debriefing::Instance()->FinalScore() : 0.0f;
		match["totalScore"] = data.TotalScore();
		match["currentCoins"] = data.CurrentCoins();
		line = match.dump();
	}
	resultsShown = results;
	TellStorageProblems(storageProblems);
	return line;
}

// Tells the player in the game's notice window, in the lobby, that the progress cannot be saved (the
// desktop says so and stops; here the player may go on, warned), again each time it fails anew after
// working, and once that saved data could not be read and was kept. The notice stays until closed.
void BrowserRun::TellStorageProblems(int problems)
{
	const bool cannotSave = (problems & CannotSave) != 0 || Game::SaveManager::SaveFailure().has_value();
	if (cannotSave && !cannotSaveTold)
		notices.push_back(CannotSaveKey);
	cannotSaveTold = cannotSave;
	if (!keptAsideTold && ((problems & KeptAside) != 0 || Game::SaveManager::KeptAside())) {
		keptAsideTold = true;
		notices.push_back(KeptAsideKey);
	}
	// Opened once the lobby has settled (its canvas holds the windows), over nothing else.
	const bool lobby = world.Scenes().ActiveName() == Game::LobbyScene::sceneName && !Game::SceneLoader::IsLoading();
	lobbyFrames = lobby ? lobbyFrames + 1 : 0;
	if (notices.empty() || lobbyFrames < SettledLobbyFrames || OpenNotice())
		return;
	const Engine::TemplateRef notice = world.GetResources().FindTemplate(Game::PresentationContent::NoticeWindow);
	if (auto *window = dynamic_cast<Game::PopUpNotifyWindow *>(Game::WindowManager::Instance().Open(notice, true, true))) {
		window->closeAfterSeconds = 0;
		// These notices say more than the usual few words: a smaller size keeps them inside the panel.
		if (Engine::Text *label = window->notifyLabel.Get())
			label->fontSize = NoticeFontSize;
		window->Init(notices.front());
	}
	notices.erase(notices.begin());
}

Game::PopUpNotifyWindow *BrowserRun::OpenNotice() const
{
	for (const auto &object : world.Objects())
		if (auto *notice = object->GetComponent<Game::PopUpNotifyWindow>(); notice && !object->IsDestroyed() && object->ActiveInHierarchy())
			return notice;
	return nullptr;
}

}  // namespace App
