#pragma once

#include "engine/AnimationPlayer.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/match/BaseController.h"
#include "game/match/BotType.h"

#include <string>
#include <vector>

namespace Game {

class PlayerController;
class Window;

// The match against bots: builds the world for the player's progression, places the player's
// runner and the bots, turns the world, keeps the score and the book of deaths and kills, decides
// the player's place and the winner and opens the results window.
class ControllerPvE : public BaseController {
public:
	// Parent of the player's runner (inside slot 0).
	Engine::Handle<Engine::Transform> mainPlayerTransform;
	// The player's runner; a placeholder set in the scene is replaced at setup.
	Engine::Handle<Engine::Object> player;
	// One slot per runner: 0 is the player's, 1.. the bots'; its length is the runner count.
	std::vector<Engine::Handle<Engine::Transform>> enemyPositions;
	// Slot index used while bots are placed.
	int enemyCounter = 0;
	// The runners by runner id (0 the player, then the bots in slot order).
	std::vector<Engine::Handle<Engine::Object>> playerList;
	// Where each runner's name label goes, by runner id.
	std::vector<Engine::Handle<Engine::Transform>> nickPositions;
	// The bot pool being drawn from.
	std::vector<Engine::TemplateRef> shuffleList;
	// Ids of the runners that died, in order of death.
	std::vector<int> winnerIds;
	// Number of runners of the match: 3 or 5.
	int startEnemyCount = 3;
	// Copies of each character template in the bot pool.
	int botFrequency = 1;
	// Bots killed by the player's projectiles this match.
	int currentKills = 0;
	// Best score; written by the results window.
	float highscore = 0;
	// The results window template.
	Engine::TemplateRef resultScreen;
	// Score multiplier by place.
	float bonus = 1;
	// The controls tip shown at match start.
	Engine::Handle<Engine::Object> informer;
	// The open results window, once opened.
	Engine::Handle<Window> debriefingWindow;
	// Runner names in order of death, the winner's last.
	std::vector<std::string> killedList;
	// Whether fixed obstacles are placed.
	bool spawnObstacles = false;
	// Groups of obstacle points for five-runner and three-runner matches.
	Engine::Handle<Engine::Object> obstaclePosition;
	Engine::Handle<Engine::Object> obstaclePositionNovice;
	// An obstacle (a projectile object of type Obstacle).
	Engine::TemplateRef obstacle;
	// One shield point per runner slot.
	std::vector<Engine::Handle<Engine::Object>> shieldPositions;
	// A shield pick-up (a projectile object of type Shield).
	Engine::TemplateRef shield;
	// The scene's intro sequence, started when the match is enabled (optional).
	Engine::Handle<Engine::AnimationPlayer> introSequence;

	// Seconds after start before shields are handed out to a player on a losing streak.
	static constexpr float ShieldDelay = 2.0f;
	// Seconds the controls tip stays after its timeline has ended.
	static constexpr float TipLinger = 0.5f;
	// Seconds between the player's runner going out and the results window opening.
	static constexpr float DebriefingDelay = 2.0f;

	// The running PvE match controller, or null outside a PvE match.
	static ControllerPvE *Instance();
	// The player's runner.
	Engine::Object *Player() const { return player.Get(); }

	// A runner died: books the death, announces it, updates the player's place and bonus and
	// crowns the survivor when one runner is left.
	virtual void KillChecker(int victimId, const std::string &killerName);
	// The player's projectile killed a bot.
	void AddKill();
	// The player's runner is out: the results window opens two seconds later.
	void ShowDebriefing();

	// Builds the world for the player's progression: planet, the player's runner, the bots.
	void SetupWorldLocally(float progress);
	// Places a bot drawn from the pool in a slot, with a type below currentBotAImax.
	void SetEnemy(Engine::Transform &slot, int currentBotAImax, const std::vector<BotType> &types);
	// Fills the bot pool with frequency copies of each of the first count characters.
	void Shuffler(int count, int frequency);
	// Hands shield pick-ups to the player's runner and, by chance, to bots.
	void SetShields();
	// Makes a shield pick-up above slot index.
	void SpawnShield(int index);
	// The shared flags of a fresh match with this many runners.
	void ChangeGameDataValues(int count);
	// Finds the scoreboard in the scene and enables it.
	void EnableScoreboard();
	// Refills the results table when the results window is open.
	void RepaintDebriefing();

	// Switches off the sensing zones of the player's runner (only bots use them).
	static void SwitchOffZones(PlayerController &runner);

	// The bot type ceiling of this match.
	int CurrentBotAImax() const { return currentBotAImax; }
	// Game seconds of turning from the start until the match was decided (0 while it goes on).
	double DecidedAfter() const { return decidedAfter; }

protected:
	void OnEnable() override;
	void Start() override;
	void Update() override;

private:
	// Places a copy of the obstacle under every point of the group.
	void SpawnObstacles(Engine::Object &group);
	// Whether the results window is open and active.
	bool DebriefingOpen() const;
	// Shows the results (the delayed part of ShowDebriefing).
	void OpenDebriefing();

	int currentBotAImax = 0;
	double decidedAfter = 0;
	bool debriefingPending = false;
};

}  // namespace Game
