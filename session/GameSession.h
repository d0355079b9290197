#pragma once

#include "autoplay/Skill.h"
#include "data/GameMode.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/match/RunnerDeath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class FrameDriver;
class Object;
class World;
}

namespace Game {
class Debriefing;
}

namespace Sim {

class AutoPlayer;
class AutoShopper;

// The session loop that plays matches one after the other as a person would: in the lobby it answers or
// closes what opens, picks the mode and presses play; it waits through the search screen, plays the
// match to its decision, watches the results, closes what opens over them, presses continue and is
// back in the lobby. Every press goes through the platform's driver at the control's place on the
// screen, so the headless run, a desktop window and a browser's main loop play the same session. A main
// loop calls Tick once per frame; PlayMatch runs Tick until a match is complete.
class GameSession {
public:
	// Who touches the screen.
	enum class Player {
		// The automatic player.
		Auto,
		// Nobody from the session (a person at a window may, through the driver).
		Idle
	};

	// Where the loop stands.
	enum class Phase {
		// No match running: the next Tick starts one.
		BetweenMatches,
		// In the lobby until play is pressed.
		Lobby,
		// The search screen, until the match's scene has taken over.
		Search,
		// The match is on until its decision (or it is given up).
		Playing,
		// The decision is in; the match plays on for a moment so that the results show.
		AfterMatch,
		// The results window is open until its continue is pressed.
		Results,
		// On the way back, until the lobby has taken over.
		Returning
	};

	struct Options {
		// The mode the session picks in the lobby.
		Game::GameMode mode = Game::GameMode::PvE;
		Player player = Player::Auto;
		// How well the automatic player plays, and the run's seed that a skill's own draws are seeded from.
		Skill skill;
		std::uint64_t seed = 1;
		// A match still undecided after this much game time, or after maxMatchFrames frames, is given up.
		double maxMatchSeconds = 900;
		// 0: only the game-time limit.
		std::uint64_t maxMatchFrames = 0;
		// Game seconds played on after the decision, so that the results are shown.
		double afterMatchSeconds = 2.5;
		// Whether the session works the menus itself: the lobby's mode and play, the windows that open,
		// the results' continue (false: a person does).
		bool pressContinue = true;
		// Whether matches start from the lobby (false: the game scene is loaded straight away).
		bool throughLobby = true;
		// Game seconds the lobby is looked at before play is pressed, and between two presses in menus.
		double lobbySeconds = 2.5;
		double menuPause = 0.4;
		// Longest wait, in game seconds, for a screen: the lobby's play, the search, the way back.
		double screenSeconds = 60;
		// Longest wait, in game seconds, for the results' continue to show.
		double resultsSeconds = 30;
	};

	// What one match came to.
	struct MatchResult {
		int match = 0;
		std::string mode;
		int runners = 0;
		// The player's realPlayerPlace.
		int place = 0;
		float score = 0;
		float bonus = 1;
		int kills = 0;
		std::vector<std::string> killedList;
		std::string winner;
		// Game seconds from the start of the world's turning to the decision (endless: to the death).
		double seconds = 0;
		// Whether the match was decided (false: given up).
		bool decided = false;
		// Frames the match ran up to its decision.
		std::uint64_t frames = 0;
		// Whether the results window showed its continue (PvE and PvP).
		bool resultsShown = false;
		// Endless: whether the end window showed its continue, the best time (seconds) and whether this
		// run set it.
		bool endShown = false;
		double bestSeconds = 0;
		bool newBest = false;
		// What the results window showed: the final score, and its bonus and score labels as they read
		// when continue was pressed (the doubled values once the bonus is applied).
		float finalScore = 0;
		std::string bonusText;
		std::string scoreText;
		// The coin balance when the match began (after the lobby's gift, videos and purchases), and when it
		// was left for the lobby (before the lobby's gift).
		int coinsAtStart = 0;
		std::optional<int> coinsAtEnd;
		// The runners that went out by the decision, in order of death: what killed each, and when.
		std::vector<Game::RunnerDeath> deaths;
		// The bots' temperaments as the match began, by runner id from 1 ("dumb", "moderate", "glider",
		// "jumper").
		std::vector<std::string> bots;
		// The winner's runner id (-1: no winner).
		int winnerRunner = -1;
		// Why the session could not play the match to its end and back (a screen that never gave way);
		// empty when it could.
		std::string problem;
	};

	// Installs the game's scenes and templates in the world (Game::Install: a world that comes with none
	// registered); the world's seed and data folder are the run's. The driver steps the world and must
	// outlive the session.
	GameSession(Engine::World &world, Engine::FrameDriver &driver, Options options);
	~GameSession();
	GameSession(const GameSession &) = delete;
	GameSession &operator=(const GameSession &) = delete;

	// Runs one frame of the loop: starts a match when none runs, lets the player act, steps the world and
	// moves on when a phase ends. Returns the match's result on the frame it is complete (the results'
	// continue pressed, or the endless run over), else nothing.
	std::optional<MatchResult> Tick();
	// Plays the next match to its end, results included, and tells how it went.
	MatchResult PlayMatch();
	Phase CurrentPhase() const { return phase; }
	// The automatic player's use of the lobby's windows (null when nobody plays from the session).
	const AutoShopper *Shopper() const { return shopper.get(); }

	// The driver stepping the world.
	Engine::FrameDriver &Driver() { return driver; }
	// Runs one frame: the player looks and acts, then the world steps.
	void StepFrame();
	// Starts the next match at once, without the lobby: the mode, the saving and the load of the game scene.
	void BeginMatch();
	// The mode of the matches from the next one on (a player picks another in the lobby).
	void SetMode(Game::GameMode mode) { options.mode = mode; }
	// Whether the running match is over (decided, or the endless runner dead).
	bool MatchOver() const;
	// The result of the running match as it stands.
	MatchResult CurrentResult() const;

	// The mode's name as printed ("pve", "endless", "pvp"; "unknown" for a number outside the modes).
	static std::string ModeName(Game::GameMode mode);

private:
	// Enters a phase that lasts at most the given game seconds (also counted in frames).
	void Enter(Phase next, double seconds);
	// Whether the present phase ran out of its time.
	bool PhaseTimeOver() const;
	// Moves on after a frame; the result when the match is complete.
	std::optional<MatchResult> Advance();
	// Ends the match: the result as it is complete.
	MatchResult Complete();
	// Ends the match as one the session could not play through: says why in the log and the result.
	MatchResult Fail(const std::string &problem);
	// The menus, as a person works them: at most one press per menuPause.
	void WorkMenus();
	// Closes a rewarded video's stand-in once its close control shows; whether one was showing.
	bool CloseVideo();
	// Closes a window other than the results (its answer, its close control, its backdrop); whether one was open.
	bool CloseWindow();
	// Presses a control where it is on the screen (at its centre, or at the point given), when nothing lies
	// over it; whether it was pressed.
	bool Tap(Engine::Object &control, std::optional<Engine::Vec2> at = std::nullopt);
	// The match has started in the game scene: its result counts from now.
	void MatchStarted();
	// Notes the bots' temperaments once every runner of the match is placed.
	void NoteBots();

	Engine::World &world;
	Engine::FrameDriver &driver;
	Options options;
	std::unique_ptr<AutoPlayer> autoPlayer;
	std::unique_ptr<AutoShopper> shopper;
	// Whether the automatic player has been through the lobby's windows on this visit.
	bool shopped = false;
	int coinsAtStart = 0;
	int played = 0;
	std::uint64_t matchStartFrame = 0;
	// The bots' temperaments of the running match (empty until they are placed).
	std::vector<std::string> bots;

	Phase phase = Phase::BetweenMatches;
	double phaseEndTime = 0;
	std::uint64_t phaseFrames = 0;
	std::uint64_t phaseFrameLimit = 0;
	MatchResult result;
	// Whether the results' continue showed; the window it was on, where it was pressed, and whether the
	// press's release is due in the next frame.
	bool continueSeen = false;
	Engine::Handle<Game::Debriefing> pressedWindow;
	Engine::Vec2 pressPoint{};
	bool releaseDue = false;
	std::uint64_t framesSincePress = 0;
	// When the next menu press may come, and when the lobby was entered (game time).
	double nextMenuTime = 0;
	double lobbyTime = 0;
	// An undecided match is being left through the quit question.
	bool leaving = false;
};

}  // namespace Sim
