#include "sim/GameSession.h"

#include "data/DataController.h"
#include "engine/FrameDriver.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "progression/Debriefing.h"
#include "sim/AutoPlayer.h"

#include <algorithm>
#include <cmath>

namespace Sim {

using Game::ControllerPvE;
using Game::DataController;
using Game::Debriefing;
using Game::EndlessController;

namespace {
// Frames within which the results window takes a press of its continue.
constexpr std::uint64_t PressFrames = 10;
}  // namespace

GameSession::GameSession(Engine::World &world, Engine::FrameDriver &driver, Options options)
	: world(world), driver(driver), options(options)
{
	Game::GameScene::Register(world);
	if (options.player == Player::Auto)
		autoPlayer = std::make_unique<AutoPlayer>(world, driver.FrameTime());
}

GameSession::~GameSession() = default;

std::string GameSession::ModeName(int mode)
{
	switch (mode) {
	case 0: return "pve";
	case 1: return "endless";
	case 2: return "pvp";
	default: return "unknown";
	}
}

void GameSession::StepFrame()
{
	if (autoPlayer)
		autoPlayer->BeforeFrame();
	driver.Step();
}

void GameSession::BeginMatch()
{
	// The lobby's part: the mode picked, the progress saved, then the game scene.
	DataController &data = DataController::Instance();
	data.currentMode = options.mode;
	data.SaveProgress();
	if (autoPlayer)
		autoPlayer->Reset();
	world.Scenes().Load(Game::GameScene::sceneName);
	++played;
	matchStartFrame = world.GetTime().frameCount;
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
	} else if (const EndlessController *endless = EndlessController::Instance()) {
		current.runners = 1;
		current.score = endless->Score();
		current.decided = endless->IsOver();
		current.seconds = current.decided ? endless->SurvivedSeconds() : endless->TurningSeconds();
	}
	return current;
}

void GameSession::Enter(Phase next, double seconds)
{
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
		BeginMatch();
		Enter(Phase::Playing, options.maxMatchSeconds);
		if (options.maxMatchFrames > 0)
			phaseFrameLimit = std::min(phaseFrameLimit, options.maxMatchFrames);
	}
	if (releaseDue) {
		driver.Release(pressPoint);
		releaseDue = false;
	}
	StepFrame();
	++phaseFrames;
	return Advance();
}

std::optional<GameSession::MatchResult> GameSession::Advance()
{
	if (phase == Phase::Playing) {
		if (!MatchOver() && !PhaseTimeOver())
			return std::nullopt;
		result = CurrentResult();
		Enter(Phase::AfterMatch, options.afterMatchSeconds);
	}
	if (phase == Phase::AfterMatch) {
		if (!PhaseTimeOver())
			return std::nullopt;
		// A match against others ends on the results window; an endless run goes back by itself.
		if (!ControllerPvE::Instance())
			return Complete();
		Enter(Phase::Results, options.resultsSeconds);
		continueSeen = false;
	}
	// Results: wait for the continue to show, press it where it is on the screen (as a finger would),
	// and wait until the window took the press and banked the rest. A scene that changed meanwhile (the
	// player left the match) ends the wait.
	if (!ControllerPvE::Instance())
		return Complete();
	if (!continueSeen) {
		Engine::Button *button = Debriefing::ShownContinueButton();
		Debriefing *window = Debriefing::Instance();
		if (!button || !window) {
			// With a person at the screen, the results wait for them.
			if (PhaseTimeOver() && options.pressContinue)
				return Complete();
			return std::nullopt;
		}
		result.resultsShown = true;
		result.finalScore = window->FinalScore();
		pressedWindow = window;
		continueSeen = true;
		framesSincePress = 0;
		if (options.pressContinue) {
			pressPoint = Engine::RectTransform::Of(button->GetObject()).ScreenCenter();
			driver.Press(pressPoint);
			releaseDue = true;
		}
		return std::nullopt;
	}
	++framesSincePress;
	const bool waiting = Debriefing::ShownContinueButton() != nullptr;
	if (waiting && (!options.pressContinue || framesSincePress < PressFrames))
		return std::nullopt;
	if (Debriefing *ended = pressedWindow.Get()) {
		result.bonusText = ended->resultBonus ? ended->resultBonus->text : std::string();
		result.scoreText = ended->resultDistance ? ended->resultDistance->text : std::string();
	}
	return Complete();
}

GameSession::MatchResult GameSession::Complete()
{
	phase = Phase::BetweenMatches;
	pressedWindow.Reset();
	return result;
}

GameSession::MatchResult GameSession::PlayMatch()
{
	while (!world.QuitRequested())
		if (std::optional<MatchResult> done = Tick())
			return *done;
	return phase == Phase::Playing ? CurrentResult() : result;
}

}  // namespace Sim
