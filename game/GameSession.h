#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Platform {
class HeadlessDriver;
}

namespace Game {

class AutoPlayer;

// Plays whole matches headless, one after the other, as a person would: the lobby's start (mode,
// saved progress), the game scene, then the match to its decision. Until the results window
// exists, the next match starts by loading the game scene again.
class GameSession {
public:
	// Who touches the screen.
	enum class Player { Auto, Idle };

	struct Options {
		// 0 PvE, 1 Endless (the lobby's mode numbers).
		int mode = 0;
		Player player = Player::Auto;
		float frameTime = 1.0f / 60.0f;
		// A match still undecided after this much game time is given up.
		double maxMatchSeconds = 900;
		// Game seconds played on after the decision, so that the results are shown.
		double afterMatchSeconds = 2.5;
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
		// Whether the match was decided (false: given up after maxMatchSeconds).
		bool decided = false;
		// Frames the match ran.
		std::uint64_t frames = 0;
	};

	// Registers the game scene with the world; the world's seed and data folder are the run's.
	GameSession(Engine::World &world, Options options);
	~GameSession();
	GameSession(const GameSession &) = delete;
	GameSession &operator=(const GameSession &) = delete;

	// Plays the next match to its end and tells how it went.
	MatchResult PlayMatch();
	// The driver stepping the world (for benchmarks that watch single frames).
	Platform::HeadlessDriver &Driver() { return *driver; }
	// Runs one frame: the player looks and acts, then the world steps.
	void StepFrame();

	// Starts the next match: the lobby's part (mode, saving) and the load of the game scene.
	void BeginMatch();
	// Whether the running match is over (decided, or the endless runner dead).
	bool MatchOver() const;
	// The result of the running match as it stands.
	MatchResult CurrentResult() const;

	// The mode's name as printed ("pve", "endless").
	static std::string ModeName(int mode);

private:
	Engine::World &world;
	Options options;
	std::unique_ptr<Platform::HeadlessDriver> driver;
	std::unique_ptr<AutoPlayer> autoPlayer;
	int played = 0;
	std::uint64_t matchStartFrame = 0;
};

}  // namespace Game
