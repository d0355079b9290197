/*
 * Runs matches back to back without a screen. PlayMatch loads the game scene through BeginMatch,
 * steps frames until the match is over or a limit ends the wait, takes the result and plays on a
 * little. The state of a match is read from the live controller, PvE first and then endless, and
 * from the shared DataController. BeginMatch has to come before CurrentResult, since it sets the
 * match number and the frame from which frames are counted.
 */
#include "game/GameSession.h"

#include "data/DataController.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/AutoPlayer.h"
#include "game/GameScene.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "platform/headless/HeadlessDriver.h"

namespace Game {

GameSession::GameSession(Engine::World &world, Options options)
	: world(world), options(options), driver(std::make_unique<Platform::HeadlessDriver>(world, options.frameTime))
{
	GameScene::Register(world);
	if (options.player == Player::Auto)
		autoPlayer = std::make_unique<AutoPlayer>(world, driver->FrameTime());
}

// Defaulted here because the header only declares HeadlessDriver and AutoPlayer, and unique_ptr
// needs the full types to delete them.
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
	driver->Step();
}

void GameSession::BeginMatch()
{
	// The lobby's part: the mode picked, the progress saved, then the game scene.
	DataController &data = DataController::Instance();
	data.currentMode = options.mode;
	data.SaveProgress();
	if (autoPlayer)
		autoPlayer->Reset();
	world.Scenes().Load(GameScene::sceneName);
	++played;
	matchStartFrame = world.GetTime().frameCount;
}

bool GameSession::MatchOver() const
{
	// The shared finished flag can still be set from the match before until the new controller's
	// Start clears it; decidedAfter begins at 0 in each controller, so both are checked.
	if (const ControllerPvE *match = ControllerPvE::Instance())
		return DataController::Instance().isGameFinished && match->DecidedAfter() > 0;
	if (const EndlessController *endless = EndlessController::Instance())
		return endless->IsOver();
	return false;
}

GameSession::MatchResult GameSession::CurrentResult() const
{
	const DataController &data = DataController::Instance();
	MatchResult result;
	result.match = played;
	result.mode = ModeName(options.mode);
	result.place = data.realPlayerPlace;
	result.frames = world.GetTime().frameCount - matchStartFrame;
	if (const ControllerPvE *match = ControllerPvE::Instance()) {
		result.mode = ModeName(data.currentMode);
		result.runners = match->startEnemyCount;
		result.score = match->Score();
		result.bonus = match->bonus;
		result.kills = match->currentKills;
		result.killedList = match->killedList;
		result.decided = data.isGameFinished;
		// The survivor's name comes last, so the list ends with a winner only when full: with 5
		// runners, 4 deaths and then the survivor.
		if (result.decided && static_cast<int>(match->killedList.size()) == match->startEnemyCount)
			result.winner = match->killedList.back();
		result.seconds = result.decided ? match->DecidedAfter() : match->TurningSeconds();
	} else if (const EndlessController *endless = EndlessController::Instance()) {
		result.runners = 1;
		result.score = endless->Score();
		result.decided = endless->IsOver();
		result.seconds = result.decided ? endless->SurvivedSeconds() : endless->TurningSeconds();
	}
	return result;
}

GameSession::MatchResult GameSession::PlayMatch()
{
	BeginMatch();
	StepFrame();
	const double start = world.GetTime().time;
	while (!MatchOver() && world.GetTime().time - start < options.maxMatchSeconds && !world.QuitRequested())
		StepFrame();
	// Taken before the extra seconds, so their frames are not counted in the result.
	MatchResult result = CurrentResult();
	const double end = world.GetTime().time + options.afterMatchSeconds;
	// The small margin keeps rounding in the summed frame times from costing one more frame.
	while (world.GetTime().time + 1e-6 < end && !world.QuitRequested())
		StepFrame();
	return result;
}

}  // namespace Game
