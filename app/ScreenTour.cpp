#include "app/ScreenTour.h"

#include "data/DataController.h"
#include "data/GameMode.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/presentation/EndlessResults.h"
#include "game/presentation/KillAnnouncer.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/CollectionContent.h"
#include "progression/Debriefing.h"
#include "progression/FreeGiftPopup.h"
#include "progression/NewSkinPopup.h"
#include "progression/PresentationContent.h"
#include "services/ads/AdVideoScreen.h"
#include "shell/LobbyController.h"
#include "shell/LobbyScene.h"
#include "shell/RateAppWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/ShellContent.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/ReallyQuitWindow.h"
#include "ui/SceneLoader.h"
#include "ui/Window.h"
#include "ui/WindowManager.h"

#include <cmath>
#include <memory>

namespace App {

namespace {
using Engine::World;

bool InLobby(World &world)
{
	return world.Scenes().ActiveName() == Game::LobbyScene::sceneName && Game::LobbyController::Instance() && !Game::SceneLoader::IsLoading();
}

bool InMatch(World &world)
{
	return world.Scenes().ActiveName() != Game::LobbyScene::sceneName && !Game::SceneLoader::IsLoading() && Game::DataController::Instance().isTimelineFinished;
}

// Whether no window is growing in or out (the opening animation scales a window's copy from 0).
bool WindowsSettled(World &world)
{
	for (const auto &object : world.Objects())
		if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->GetComponent<Game::Window>()) {
			const Engine::Vec3 scale = object->GetTransform().LocalScale();
			if (std::abs(scale.x - 1) > 1e-3f || std::abs(scale.y - 1) > 1e-3f)
				return false;
		}
	return true;
}

template <class T>
T *Live(World &world)
{
	for (const auto &object : world.Objects())
		if (!object->IsDestroyed() && object->ActiveInHierarchy())
			if (T *t = object->GetComponent<T>())
				return t;
	return nullptr;
}

// Closes every window of the scene but the kill banners, and ends a video stand-in.
void CloseWindows(World &world)
{
	for (const auto &object : world.Objects()) {
		if (object->IsDestroyed())
			continue;
		if (auto *window = object->GetComponent<Game::Window>(); window && !object->GetComponent<Game::KillAnnouncer>())
			window->Close();
		else if (object->GetComponent<Game::AdVideoScreen>())
			world.Destroy(*object);
	}
}

// Whether a live component of a type shows.
template <class T>
std::function<bool()> Shows(World &world)
{
	return [&world] { return Live<T>(world) != nullptr; };
}

// A forced, animated copy of a registered window template, as the game opens its windows.
template <class T>
T *Open(World &world, const char *name)
{
	return dynamic_cast<T *>(Game::WindowManager::Instance().Open(world.GetResources().FindTemplate(name), true, true));
}

void WithLobby(void (Game::LobbyController::*action)())
{
	if (Game::LobbyController *lobby = Game::LobbyController::Instance())
		(lobby->*action)();
}

// Starts a match of a mode from the lobby.
void PlayMode(World &world, Game::GameMode mode)
{
	CloseWindows(world);
	Game::LobbyController *lobby = Game::LobbyController::Instance();
	if (!lobby)
		return;
	Game::DataController::Instance().currentMode = mode;
	lobby->currentMode = mode;
	lobby->SetModeText();
	lobby->Play();
}
}  // namespace

std::vector<ScreenTour::Step> ScreenTour::Plan(World &world)
{
	World *w = &world;
	std::vector<Step> plan;
	auto add = [&plan](std::string name, std::function<void()> enter, std::function<bool()> reached, double settle = 0.8, double timeout = 20, bool hurry = false) {
		plan.push_back({std::move(name), std::move(enter), std::move(reached), settle, timeout, hurry});
	};
	auto lobbyWindow = [w](void (Game::LobbyController::*action)()) {
		return [w, action] {
			CloseWindows(*w);
			WithLobby(action);
		};
	};

	// The stops read as a table, one a line where they fit: the formatter would break them up.
	// clang-format off
	// The lobby once its fade-in and the buttons' entrance are over.
	add("lobby", [] {}, [w] { return InLobby(*w); }, 2.0, 60);
	add("settings", lobbyWindow(&Game::LobbyController::ShowSettingsMenu), [] { return Game::SettingsWindow::Instance() != nullptr; });
	add(
		"settings-flags", [] { if (Game::SettingsWindow *s = Game::SettingsWindow::Instance()) s->OpenFlagPanel(); },
		[] { return Game::SettingsWindow::Instance() && Game::SettingsWindow::Instance()->flagPanel && Game::SettingsWindow::Instance()->flagPanel->ActiveSelf(); });
	add(
		"settings-languages",
		[] {
			if (Game::SettingsWindow *s = Game::SettingsWindow::Instance()) {
				if (Engine::Object *flags = s->flagPanel.Get())
					flags->SetActive(false);
				s->OpenLanguagePanel();
			}
		},
		[] { return Game::SettingsWindow::Instance() && Game::SettingsWindow::Instance()->languagePanel && Game::SettingsWindow::Instance()->languagePanel->ActiveSelf(); });
	add("collection", lobbyWindow(&Game::LobbyController::ShowCollection), Shows<Game::CharacterInfoWindow>(world));
	add("character-info", lobbyWindow(&Game::LobbyController::ShowCharacterInfo), Shows<Game::CharacterInfoWindow>(world));
	add("next-character", lobbyWindow(&Game::LobbyController::ShowNextCharacterInfo), Shows<Game::CharacterInfoWindow>(world));
	add(
		"skin-reveal",
		[w] {
			CloseWindows(*w);
			if (auto *reveal = Open<Game::NewSkinPopup>(*w, Game::CollectionContent::Reveal))
				reveal->SetNewSkin(0, 1);
		},
		Shows<Game::NewSkinPopup>(world), 2.6);
	add("free-gift", lobbyWindow(&Game::LobbyController::ShowFreeGift), Shows<Game::FreeGiftPopup>(world), 3.6);
	// The stand-in of a one-second video, once its close control shows.
	add(
		"video",
		[w] {
			CloseWindows(*w);
			Game::AdVideoScreen::Show(*w, 1, [](bool) {});
		},
		[w] {
			const Game::AdVideoScreen *video = Live<Game::AdVideoScreen>(*w);
			return video && video->closeControl && video->closeControl->ActiveSelf();
		},
		0.3);
	add(
		"notice",
		[w] {
			CloseWindows(*w);
			if (auto *notice = Open<Game::PopUpNotifyWindow>(*w, Game::PresentationContent::NoticeWindow))
				notice->Init("No video loaded");
		},
		Shows<Game::PopUpNotifyWindow>(world), 0.6);
	add(
		"rate",
		[w] {
			CloseWindows(*w);
			Open<Game::RateAppWindow>(*w, Game::ShellContent::RateWindow);
		},
		Shows<Game::RateAppWindow>(world));
	// The back key opens the quit question once no window is left for it to close.
	auto pressBack = std::make_shared<bool>(false);
	auto backKeyQuestion = [w, pressBack] {
		if (Live<Game::ReallyQuitWindow>(*w))
			return true;
		// As the game sees it: a window closed this frame is gone only at the frame's end.
		if (!*pressBack && !w->FindObjectOfType<Game::Window>()) {
			w->GetInput().QueueBackKey();
			*pressBack = true;
		}
		return false;
	};
	add(
		"quit-question",
		[w, pressBack] {
			CloseWindows(*w);
			*pressBack = false;
		},
		backKeyQuestion);
	add("search", [w] { PlayMode(*w, Game::GameMode::PvE); }, [] { return Game::SceneLoader::IsLoading(); }, 1.5);
	add(
		"match-tip", [] {}, [w] { return w->Scenes().ActiveName() != Game::LobbyScene::sceneName && !Game::SceneLoader::IsLoading() && Game::ControllerPvE::Instance(); },
		1.0, 20, true);
	add("match", [] {}, [w] { return InMatch(*w); }, 1.0, 20, true);
	add("match-quit", [pressBack] { *pressBack = false; }, backKeyQuestion);
	add(
		"kill-banner",
		[w] {
			if (Game::ReallyQuitWindow *question = Live<Game::ReallyQuitWindow>(*w))
				question->RestartClose();
		},
		Shows<Game::KillAnnouncer>(world), 0.3, 120, true);
	// Before a milestone's "unlocked" view comes over it.
	add("results", [] {}, [] { return Game::Debriefing::ShownContinueButton() != nullptr; }, 1.0, 180, true);
	// A milestone reached in the match shows the "unlocked" view over the results; otherwise the tour
	// shows the view of the last character unlocked.
	auto unlockedSince = std::make_shared<double>(0);
	add(
		"unlocked", [w, unlockedSince] { *unlockedSince = w->GetTime().unscaledTime; },
		[w, unlockedSince] {
			if (Live<Game::CharacterInfoWindow>(*w))
				return true;
			if (*unlockedSince > 0 && w->GetTime().unscaledTime - *unlockedSince > 4) {
				*unlockedSince = 0;
				if (auto *view = Open<Game::CharacterInfoWindow>(*w, Game::CharacterInfoWindow::TemplateName))
					view->NewRunner();
			}
			return false;
		});
	add(
		"lobby-return",
		[w] {
			if (Game::CharacterInfoWindow *view = Live<Game::CharacterInfoWindow>(*w))
				view->Close();
			if (Game::Debriefing *results = Game::Debriefing::Instance())
				results->ContinueToLobby();
		},
		[w] { return Game::SceneLoader::IsLoading() && w->Scenes().ActiveName() != Game::LobbyScene::sceneName; }, 0.6);
	// Back in the lobby, an endless match from its mode switch, once the lobby has settled and a rate
	// prompt it asks for has opened.
	auto lobbySince = std::make_shared<double>(-1);
	add(
		"endless", [lobbySince] { *lobbySince = -1; },
		[w, lobbySince] {
			const double now = w->GetTime().unscaledTime;
			if (*lobbySince < 0) {
				if (InLobby(*w))
					*lobbySince = now;
				return false;
			}
			const Game::LobbyController *lobby = Game::LobbyController::Instance();
			if (*lobbySince > 0 && now - *lobbySince > 2.5 && lobby && !lobby->rateAppRequestIncoming) {
				PlayMode(*w, Game::GameMode::Endless);
				*lobbySince = 0;
			}
			return *lobbySince == 0 && InMatch(*w) && Game::EndlessController::Instance();
		},
		1.5, 60, true);
	add("endless-end", [] {}, [] { return Game::EndlessResults::ShownContinueButton() != nullptr; }, 1.0, 240, true);
	// clang-format on
	return plan;
}

ScreenTour::ScreenTour(World &world) : world(world), stops(Plan(world)) {}

const std::string &ScreenTour::Stop() const
{
	static const std::string none;
	return Done() ? none : stops[index].name;
}

bool ScreenTour::Hurried() const
{
	return !Done() && stops[index].hurry && reachedAt < 0;
}

void ScreenTour::Tick()
{
	if (Done() || ready)
		return;
	const double now = world.GetTime().unscaledTime;
	Step &step = stops[index];
	if (!entered) {
		entered = true;
		enteredAt = now;
		reachedAt = -1;
		step.enter();
	}
	if (reachedAt < 0 && step.reached())
		reachedAt = now;
	// Settled: the time has passed and no window is growing in (a window that never ends its growing
	// holds the stop two seconds at most).
	const double since = now - reachedAt + 1e-9;
	if (reachedAt >= 0 && since >= step.settle && (WindowsSettled(world) || since >= step.settle + 2))
		ready = true;
	else if (reachedAt < 0 && now - enteredAt > step.timeout)
		ready = missed = true;
	// Game time stands still while the screen is looked at, so that it shows as it was when ready.
	if (ready) {
		heldTimeScale = world.GetTime().timeScale;
		world.GetTime().timeScale = 0;
	}
}

void ScreenTour::Next()
{
	if (Done())
		return;
	if (ready)
		world.GetTime().timeScale = heldTimeScale;
	++index;
	entered = ready = missed = false;
	reachedAt = -1;
}

}  // namespace App
