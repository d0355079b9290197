#pragma once

#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "game/match/MatchResultsView.h"
#include "ui/Window.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Game {

class ControllerPvE;
class ProgressConfig;

// The results window: place, score with the place bonus, record, kills and the table of all runners
// with the coins of each place. Banks the doubled score and coins into the player data.
class Debriefing : public Window, public MatchResultsView {
public:
	// The place badge.
	Engine::Handle<Engine::Image> resultPlace;
	// Badge sprite per place; element 0 is 1st place.
	std::vector<Engine::Sprite> placeImage;
	// The continue button; its action is ContinueToLobby.
	Engine::Handle<Engine::Object> _continueButton;
	// A continue control of the window that grows in when the window opens.
	Engine::Handle<Engine::Object> continueButton;
	// The bonus multiplier, "x{0}".
	Engine::Handle<Engine::Text> resultBonus;
	// The match score.
	Engine::Handle<Engine::Text> resultDistance;
	// The record score.
	Engine::Handle<Engine::Text> resultMaxDistance;
	// The player's kills in this match.
	Engine::Handle<Engine::Text> resultCurrentKills;
	// The block holding the progress bar.
	Engine::Handle<Engine::Object> progressBar;
	// Runner names of the table; element k is place k + 1.
	std::vector<Engine::Handle<Engine::Text>> playerName;
	// Table rows; element k is place k + 1.
	std::vector<Engine::Handle<Engine::Object>> playerNameBlock;
	// Coin badge of each row (its first text in children shows the coins).
	std::vector<Engine::Handle<Engine::Object>> playerCoinsBlock;
	// The table's area.
	Engine::Handle<Engine::RectTransform> playerTable;
	// Rows hidden in three-runner matches (places 4 and 5).
	std::vector<Engine::Handle<Engine::Object>> hiddenPlayers;
	// Read for allPlayersThreshold; the data hub's record when unset.
	std::shared_ptr<const ProgressConfig> config;
	// How many entries of the controller's killedList the table has painted; never above 5.
	int repaintCounter = 0;
	// The match score with the place bonus, doubled; zero once banked.
	float finalScore = 0;
	// The match controller, taken when the window starts.
	Engine::Handle<ControllerPvE> gameController;

	// Set when a results window starts: the player's rewards of this screen are doubled.
	static inline bool doubling = false;
	// This screen's score and coins have been banked; cleared when a results window starts.
	static inline bool scoresAdded = false;

	// The results window that woke last, or null.
	static Debriefing *Instance();
	// The match score with the place bonus, doubled; zero once banked.
	float FinalScore() const { return finalScore; }

	// Shows the doubled bonus, banks the first half of the score and animates the score and the bar.
	void ShowBonusMultiplier();
	// Paints the table rows of the runners out since the last call.
	void RepaintPlayerTable() override;
	// Pops the coin badge of row r with its count-up, with the count's ticks when audible.
	void ShowCoins(int r, bool audible);
	// The continue button's action: banks the rest, counts the streak, saves and goes back to the lobby.
	void ContinueToLobby();
	// Banks this screen's result once: the second half of the score and the coins.
	void AddScore();
	// Sends the end-of-match analytics event from the window's texts.
	void SendAnalyticsCorrectEndLevelEvent();

	// The continue button of the open results window once it has grown in and can be pressed, or null
	// (for scripted play: its rectangle gives the point to tap).
	static Engine::Button *ShownContinueButton();

protected:
	void Awake() override;
	void Start() override;
	void OnApplicationQuit() override;

private:
	float Threshold() const;

	// This match set a new record.
	bool newRecord = false;
	// ContinueToLobby ran: a second press while the screen fades does nothing.
	bool continued = false;
};

}  // namespace Game
