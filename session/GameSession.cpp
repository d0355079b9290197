#include "session/GameSession.h"

#include "autoplay/AutoPlayer.h"
#include "autoplay/AutoShopper.h"
#include "data/DataController.h"
#include "engine/FrameDriver.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/PlayerController.h"
#include "game/presentation/EndlessResults.h"
#include "game/presentation/KillAnnouncer.h"
#include "progression/Debriefing.h"
#include "services/ads/AdVideoScreen.h"
#include "shell/Install.h"
#include "shell/LobbyController.h"
#include "shell/LobbyScene.h"
#include "shell/RateAppWindow.h"
#include "ui/ReallyQuitWindow.h"
#include "ui/SceneLoader.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Sim {

using Game::ControllerPvE;
using Game::DataController;
using Game::Debriefing;
using Game::EndlessController;
using Game::EndlessResults;

namespace {
// Frames within which the results window takes a press of its continue.
constexpr std::uint64_t PressFrames = 10;
// What a person taps to be done with a window, by the actions the windows' records name on them, in
// the order they are tried: the rate question's "later", a close control, the quit question's "no";
// then the backdrop, when a tap on it closes the window.
constexpr const char *WindowAnswers[] = {Game::RateAppWindow::LaterAction, Game::Window::CloseAction, Game::ReallyQuitWindow::CancelAction};
// Screen pixels from a backdrop's corner to where it is tapped.
constexpr float BackdropInset = 12;

// Whether an object is an active control bound to the action (with the argument).
bool Does(const Engine::Object &object, const std::string &action, int argument)
{
	if (object.IsDestroyed() || !object.ActiveInHierarchy())
		return false;
	const Engine::Button *button = object.GetComponent<Engine::Button>();
	return button && button->action == action && button->actionArgument == argument;
}

// The first active control bound to an action at or below an object.
Engine::Object *FindControl(Engine::Object &root, const std::string &action, int argument = 0)
{
	if (!root.ActiveInHierarchy() || root.IsDestroyed())
		return nullptr;
	if (Does(root, action, argument))
		return &root;
	for (Engine::Object *child : root.Children())
		if (Engine::Object *found = FindControl(*child, action, argument))
			return found;
	return nullptr;
}

// The first active control bound to an action among the scene's objects.
Engine::Object *FindControl(Engine::World &world, const std::string &action, int argument = 0)
{
	for (const auto &object : world.Objects())
		if (Does(*object, action, argument))
			return object.get();
	return nullptr;
}

bool InLobby(Engine::World &world)
{
	return world.Scenes().ActiveName() == Game::LobbyScene::sceneName && Game::LobbyController::Instance() && !Game::SceneLoader::IsLoading();
}

bool MatchRunning()
{
	return ControllerPvE::Instance() || EndlessController::Instance();
}

const char *TemperamentName(Game::BotType type)
{
	switch (type) {
	case Game::BotType::Dumb: return "dumb";
	case Game::BotType::Glider: return "glider";
	case Game::BotType::Jumper: return "jumper";
	case Game::BotType::Moderate: break;
	}
	return "moderate";
}
}  // namespace

GameSession::GameSession(Engine::World &world, Engine::FrameDriver &driver, Options options) : world(world), driver(driver), options(options)
{
	Game::Install(world);
	if (options.player == Player::Auto) {
		autoPlayer = std::make_unique<AutoPlayer>(world, driver.FrameTime(), options.skill, options.seed);
		shopper = std::make_unique<AutoShopper>(world);
	}
}

GameSession::~GameSession() = default;

std::string GameSession::ModeName(Game::GameMode mode)
{
	const Game::GameModeName *name = Game::NameOf(mode);
	return name ? std::string(name->option) : "unknown";
}

void GameSession::StepFrame()
{
	if (autoPlayer)
		autoPlayer->BeforeFrame();
	driver.Step();
}

void GameSession::BeginMatch()
{
	if (shopper)
		shopper->Visit();
	DataController &data = DataController::Instance();
	data.currentMode = options.mode;
	data.SaveProgress();
	world.Scenes().Load(Game::GameScene::sceneName);
	MatchStarted();
}

void GameSession::MatchStarted()
{
	if (autoPlayer)
		autoPlayer->Reset();
	++played;
	matchStartFrame = world.GetTime().frameCount;
	coinsAtStart = DataController::Instance().CurrentCoins();
	leaving = false;
	bots.clear();
}

void GameSession::NoteBots()
{
	const ControllerPvE *match = ControllerPvE::Instance();
	if (!bots.empty() || !match || static_cast<int>(match->playerList.size()) != match->startEnemyCount)
		return;
	std::vector<std::string> types;
	for (std::size_t id = 1; id < match->playerList.size(); ++id) {
		const Engine::Object *runner = match->playerList[id].Get();
		const Game::PlayerController *controller = runner ? runner->GetComponent<Game::PlayerController>() : nullptr;
		if (!controller)
			return;
		types.emplace_back(TemperamentName(controller->botType));
	}
	bots = std::move(types);
}

bool GameSession::MatchOver() const
{
	if (const ControllerPvE *match = ControllerPvE::Instance())
		return DataController::Instance().isGameFinished && match->DecidedAfter() > 0;
	if (const EndlessController *endless = EndlessController::Instance())
		return endless->IsOver();
	return false;
}

GameSession::MatchResult GameSession::CurrentResult() const
{
	const DataController &data = DataController::Instance();
	MatchResult current;
	current.match = played;
	current.coinsAtStart = coinsAtStart;
	current.mode = ModeName(options.mode);
	current.place = data.realPlayerPlace;
	current.frames = world.GetTime().frameCount - matchStartFrame;
	if (const ControllerPvE *match = ControllerPvE::Instance()) {
		current.mode = ModeName(data.currentMode);
		current.runners = match->startEnemyCount;
		current.score = match->Score();
		current.bonus = match->bonus;
		current.kills = match->currentKills;
		current.killedList = match->killedList;
		current.decided = data.isGameFinished;
		if (current.decided && static_cast<int>(match->killedList.size()) == match->startEnemyCount)
			current.winner = match->killedList.back();
		current.seconds = current.decided ? match->DecidedAfter() : match->TurningSeconds();
		current.deaths = match->deaths;
		current.bots = bots;
		// The winner is the one runner still in when every other went out.
		if (current.decided && static_cast<int>(current.deaths.size()) == match->startEnemyCount - 1)
			for (int id = 0; id < match->startEnemyCount && current.winnerRunner < 0; ++id)
				if (std::none_of(current.deaths.begin(), current.deaths.end(), [id](const Game::RunnerDeath &d) { return d.runner == id; }))
					current.winnerRunner = id;
	} else if (const EndlessController *endless = EndlessController::Instance()) {
		current.runners = 1;
		current.score = endless->Score();
		current.decided = endless->IsOver();
		current.seconds = current.decided ? endless->SurvivedSeconds() : endless->TurningSeconds();
		current.bestSeconds = EndlessController::BestSeconds();
		current.newBest = endless->NewBest();
		current.deaths = endless->deaths;
	}
	return current;
}

void GameSession::Enter(Phase next, double seconds)
{
	if (next == Phase::Returning && !result.coinsAtEnd)
		result.coinsAtEnd = DataController::Instance().CurrentCoins();
	phase = next;
	phaseEndTime = world.GetTime().time + seconds;
	phaseFrames = 0;
	// Every wait is bounded in frames as well as in game time, so that a frozen clock cannot hold it.
	const double frames = std::ceil(std::max(0.0, seconds) / static_cast<double>(driver.FrameTime())) + 1;
	phaseFrameLimit = frames < 1e15 ? static_cast<std::uint64_t>(frames) : std::uint64_t{1000000000000000};
}

bool GameSession::PhaseTimeOver() const
{
	return world.GetTime().time + 1e-6 >= phaseEndTime || phaseFrames >= phaseFrameLimit;
}

std::optional<GameSession::MatchResult> GameSession::Tick()
{
	if (world.QuitRequested())
		return std::nullopt;
	if (phase == Phase::BetweenMatches) {
		if (options.throughLobby) {
			// The game starts in the lobby; later matches start from the lobby the last one returned to.
			if (world.Scenes().ActiveName() != Game::LobbyScene::sceneName && !Game::SceneLoader::IsLoading())
				world.Scenes().Load(Game::LobbyScene::sceneName);
			Enter(Phase::Lobby, options.screenSeconds);
			lobbyTime = world.GetTime().time;
			shopped = false;
			result = MatchResult{};
		} else {
			BeginMatch();
			Enter(Phase::Playing, options.maxMatchSeconds);
			if (options.maxMatchFrames > 0)
				phaseFrameLimit = std::min(phaseFrameLimit, options.maxMatchFrames);
		}
	}
	if (releaseDue) {
		driver.Release(pressPoint);
		releaseDue = false;
	} else if (options.pressContinue) {
		WorkMenus();
	}
	StepFrame();
	++phaseFrames;
	return Advance();
}

bool GameSession::Tap(Engine::Object &control, std::optional<Engine::Vec2> at)
{
	const Engine::Vec2 point = at ? *at : Engine::RectTransform::Of(control).ScreenCenter();
	// Only what a finger would hit: the control itself, not a fade or a window over it.
	Engine::Object *hit = world.GetEventSystem().Raycast(point);
	for (Engine::Object *o = hit; o; o = o->Parent())
		if (o == &control) {
			pressPoint = point;
			driver.Press(point);
			releaseDue = true;
			nextMenuTime = world.GetTime().time + options.menuPause;
			return true;
		}
	return false;
}

bool GameSession::CloseVideo()
{
	// A video stand-in takes every touch; it is closed once its close control shows.
	Game::AdVideoScreen *video = world.FindObjectOfType<Game::AdVideoScreen>();
	if (!video)
		return false;
	if (Engine::Object *close = video->closeControl.Get(); close && close->ActiveInHierarchy())
		Tap(*close);
	return true;
}

bool GameSession::CloseWindow()
{
	std::vector<Game::Window *> windows;
	for (const auto &object : world.Objects())
		if (!object->IsDestroyed() && object->ActiveInHierarchy())
			object->GetComponents(windows);
	for (Game::Window *window : windows) {
		// The results are answered by their continue; kill banners go by themselves.
		if (dynamic_cast<Debriefing *>(window) || dynamic_cast<EndlessResults *>(window) || dynamic_cast<Game::KillAnnouncer *>(window))
			continue;
		Engine::Object &root = window->GetObject();
		for (const char *name : WindowAnswers)
			if (Engine::Object *control = FindControl(root, name)) {
				Tap(*control);
				return true;
			}
		// The backdrop is tapped near its corner, away from the panel that lies over its middle.
		if (Engine::Object *back = window->closePanel ? FindControl(root, Game::Window::BackdropAction) : nullptr) {
			const Engine::Rect area = Engine::RectTransform::Of(*back).ScreenRect();
			if (Tap(*back, Engine::Vec2{area.x + BackdropInset, area.y + BackdropInset}))
				return true;
		}
		// A window with no control of its own: the back key, as on a phone.
		driver.BackKey();
		nextMenuTime = world.GetTime().time + options.menuPause;
		return true;
	}
	return false;
}

void GameSession::WorkMenus()
{
	if (world.GetTime().time < nextMenuTime)
		return;
	switch (phase) {
	case Phase::Lobby: {
		if (!InLobby(world) || CloseVideo() || CloseWindow())
			return;
		// With every window closed, the automatic player goes through the collection before it plays.
		if (shopper && !shopped) {
			shopper->Visit();
			shopped = true;
			nextMenuTime = world.GetTime().time + options.menuPause;
			return;
		}
		const Game::LobbyController *lobby = Game::LobbyController::Instance();
		if (lobby->rateAppRequestIncoming || world.GetTime().time < lobbyTime + options.lobbySeconds)
			return;
		if (lobby->currentMode != options.mode) {
			if (Engine::Object *next = FindControl(world, Game::LobbyScene::SwitchModeAction, 1))
				Tap(*next);
			return;
		}
		if (Engine::Object *play = FindControl(world, Game::LobbyScene::PlayAction))
			Tap(*play);
		return;
	}
	case Phase::Playing: {
		// A match given up is left through the quit question, as a person would.
		if (!leaving)
			return;
		const Game::ReallyQuitWindow *question = world.FindObjectOfType<Game::ReallyQuitWindow>();
		if (Engine::Button *yes = question ? question->quitButton.Get() : nullptr; yes && yes->GetObject().ActiveInHierarchy()) {
			Tap(yes->GetObject());
		} else {
			driver.BackKey();
			nextMenuTime = world.GetTime().time + options.menuPause;
		}
		return;
	}
	case Phase::Results: {
		if (continueSeen || CloseWindow())
			return;
		if (EndlessController::Instance()) {
			if (Engine::Button *button = EndlessResults::ShownContinueButton(); button && Tap(button->GetObject())) {
				result.endShown = true;
				continueSeen = true;
				framesSincePress = 0;
			}
			return;
		}
		Engine::Button *button = Debriefing::ShownContinueButton();
		Debriefing *window = Debriefing::Instance();
		if (!button || !window)
			return;
		result.finalScore = window->FinalScore();
		if (Tap(button->GetObject())) {
			result.resultsShown = true;
			pressedWindow = window;
			continueSeen = true;
			framesSincePress = 0;
		}
		return;
	}
	case Phase::Returning: CloseWindow(); return;
	default: return;
	}
}

std::optional<GameSession::MatchResult> GameSession::Advance()
{
	if (phase == Phase::Lobby) {
		if (Game::SceneLoader::IsLoading() && world.Scenes().ActiveName() == Game::LobbyScene::sceneName)
			Enter(Phase::Search, options.screenSeconds);
		else if (MatchRunning() && world.Scenes().ActiveName() != Game::LobbyScene::sceneName)
			Enter(Phase::Search, options.screenSeconds);
		else if (PhaseTimeOver() && options.pressContinue)
			return Fail("The session could not start a match from the lobby");
		else {
			return std::nullopt;
		}
	}
	if (phase == Phase::Search) {
		if (!MatchRunning() || Game::SceneLoader::IsLoading() || world.Scenes().ActiveName() == Game::LobbyScene::sceneName) {
			if (PhaseTimeOver())
				return Fail("The search screen did not give way to a match");
			return std::nullopt;
		}
		MatchStarted();
		Enter(Phase::Playing, options.maxMatchSeconds);
		if (options.maxMatchFrames > 0)
			phaseFrameLimit = std::min(phaseFrameLimit, options.maxMatchFrames);
	}
	if (phase == Phase::Playing) {
		NoteBots();
		if (leaving) {
			if (!MatchRunning() || Game::SceneLoader::IsLoading())
				Enter(Phase::Returning, options.screenSeconds);
			else if (PhaseTimeOver())
				return Fail("The match given up could not be left");
			return std::nullopt;
		}
		if (!MatchOver() && !PhaseTimeOver())
			return std::nullopt;
		result = CurrentResult();
		if (!result.decided && options.throughLobby && options.pressContinue && MatchRunning()) {
			leaving = true;
			Enter(Phase::Playing, options.screenSeconds);
			return std::nullopt;
		}
		Enter(Phase::AfterMatch, options.afterMatchSeconds);
	}
	if (phase == Phase::AfterMatch) {
		if (!PhaseTimeOver())
			return std::nullopt;
		// A match against others ends on the results window, an endless run on its end window.
		if (!ControllerPvE::Instance() && !options.throughLobby)
			return Complete();
		if (!ControllerPvE::Instance() && !EndlessController::Instance()) {
			Enter(Phase::Returning, options.screenSeconds);
		} else {
			Enter(Phase::Results, options.resultsSeconds);
			continueSeen = false;
		}
	}
	if (phase == Phase::Results) {
		// The results wait for their continue; a scene that changed meanwhile (the player left the match)
		// ends the wait.
		if (!ControllerPvE::Instance() && !EndlessController::Instance()) {
			Enter(Phase::Returning, options.screenSeconds);
		} else if (!continueSeen) {
			if (!options.pressContinue && !result.resultsShown)
				if (Debriefing *window = Debriefing::ShownContinueButton() ? Debriefing::Instance() : nullptr) {
					result.resultsShown = true;
					result.finalScore = window->FinalScore();
				}
			if (!options.pressContinue && EndlessResults::ShownContinueButton())
				result.endShown = true;
			// With a person at the screen, the results wait for them.
			if (PhaseTimeOver() && options.pressContinue)
				return Fail("The results did not show their continue");
			return std::nullopt;
		} else {
			++framesSincePress;
			if ((Debriefing::ShownContinueButton() || EndlessResults::ShownContinueButton()) && framesSincePress < PressFrames)
				return std::nullopt;
			if (Debriefing *ended = pressedWindow.Get()) {
				result.bonusText = ended->resultBonus ? ended->resultBonus->text : std::string();
				result.scoreText = ended->resultDistance ? ended->resultDistance->text : std::string();
			}
			if (!options.throughLobby)
				return Complete();
			Enter(Phase::Returning, options.screenSeconds);
		}
	}
	if (phase == Phase::Returning) {
		if (InLobby(world) || !options.throughLobby)
			return Complete();
		if (PhaseTimeOver())
			return Fail("The way back did not reach the lobby");
	}
	return std::nullopt;
}

GameSession::MatchResult GameSession::Complete()
{
	if (!result.coinsAtEnd)
		result.coinsAtEnd = DataController::Instance().CurrentCoins();
	phase = Phase::BetweenMatches;
	pressedWindow.Reset();
	leaving = false;
	return result;
}

GameSession::MatchResult GameSession::Fail(const std::string &problem)
{
	world.GetLog().Warning(problem);
	result.problem = problem;
	return Complete();
}

GameSession::MatchResult GameSession::PlayMatch()
{
	while (!world.QuitRequested())
		if (std::optional<MatchResult> done = Tick())
			return *done;
	return phase == Phase::Playing ? CurrentResult() : result;
}

}  // namespace Sim
