#pragma once

#include "common/SceneSingleton.h"
#include "data/CharacterList.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/Milestone.h"
#include "data/ProgressConfig.h"
#include "data/SkinConfig.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The data hub: the player's saved progress plus the state that the lobby, the match and the
// results window share. Lives for the whole run; loads the progress when made and fills the
// milestones and skin lists on its first frame.
class DataController : public SceneSingleton<DataController> {
public:
	using SkinFlags = std::vector<std::vector<bool>>;

	// The characters in unlock order; loaded by UpdateMilestones() when unset.
	std::shared_ptr<const CharacterList> milestones;
	// Index of the character the player runs with (saved).
	int currentCharacter = 0;
	// Index of the last unlocked character: 0 to charactersUnlocked are unlocked (saved).
	int charactersUnlocked = 0;
	// Extra planets unlocked, 0 to 2; derived from the total score (saved).
	int planetUnlocks = 0;
	// Kills over the player's life (saved).
	int totalKills = 0;
	// Best match score (saved).
	float highscore = 0;

private:
	float totalScore = 0;
	float progression = 0;

public:
	// Tag of the country flag the player chose (saved).
	std::string playerPreferedFlag = "Default_flag";

private:
	int currentCoins = 0;

public:
	// unlocksList[c][j]: skin slot j of character c is owned (saved).
	SkinFlags unlocksList;
	// selectedList[c][j]: skin slot j of character c is worn (saved).
	SkinFlags selectedList;
	// The one-time free gift has been handed out (saved).
	bool haveFreeGift = false;
	// The first skin purchase has been made (saved).
	bool haveFirstSkin = false;
	// Matches in a row not won (saved).
	int losingStreak = 0;
	// The lobby shows the rate prompt.
	bool isRateManagerActive = false;
	// A results window was left this run; the lobby offers the free gift only then.
	bool firstDayGamePlayed = false;

private:
	std::shared_ptr<const ProgressConfig> constants;
	std::shared_ptr<SkinConfig> skins;

public:
	// Music on (own tagged key).
	bool musicEnabled = true;
	// Sound effects on (own tagged key).
	bool soundEnabled = true;
	// The player's display name (own tagged key).
	std::string playerName = "DefaultName";
	// The milestone the progress bar fills toward.
	std::optional<Milestone> nextMilestone;
	// The milestone of the last unlocked character.
	std::optional<Milestone> currentMilestone;
	// World rotation rate at speed factor 1 (saved; every load resets it to 17.5).
	float startSpeed = 17.5f;
	// Growth of the match's speed factor per second (saved; every load resets it to 0.05).
	float acceleration = 0.05f;
	// Added to every runner's projectile capacity (saved).
	int projectilesDelta = 0;
	// A runner can be killed by its own projectiles.
	bool enableOwnDamage = true;
	// Every runner starts the match shielded.
	bool enableStartShield = false;
	// Bots may take the dumb temperament.
	bool enableDumbBots = false;
	// Developer switch shown in the settings window; the match does not read it.
	bool enableObstacles = false;
	// The match's intro has ended; nothing moves before it.
	bool isTimelineFinished = false;
	// One runner is left.
	bool isGameFinished = false;
	// The player's place in the current or last match.
	int realPlayerPlace = 0;
	// Mode picked in the lobby.
	GameMode currentMode = GameMode::PvE;
	// Runners drop projectiles when they jump.
	bool canCreateProjectile = true;
	// The leave-match window is open; the player's taps are ignored.
	bool isRestartWindowOpened = false;

	// The shared record "progress_cfg", loaded on first use.
	const ProgressConfig &Constants();
	// The working copy of the skin configuration, made by LoadSkins() when there is none.
	SkinConfig &Skins();
	// The player's skill rating.
	float Progression() const { return progression; }
	// Raises the skill rating; a lower value is ignored.
	void SetProgression(float value);
	// The score banked over the player's life.
	float TotalScore() const { return totalScore; }
	// Raises the banked score (a lower value is ignored) and derives planetUnlocks from it.
	void SetTotalScore(float value);
	// The coin balance.
	int CurrentCoins() const { return currentCoins; }
	// Sets the coin balance.
	void SetCurrentCoins(int value) { currentCoins = value; }
	// The most extra planets there are.
	static constexpr int MaxPlanetUnlocks = 2;
	// The most projectiles that projectilesDelta adds to or takes from a runner's capacity: the one limit
	// of the saved value, the settings window and the match. It is what a match holds: with five runners
	// each keeping its full queue (505 projectiles) a match frame steps in about half a millisecond on a desktop
	// (benchmark BM_MatchFrameKeptProjectiles), and the contact search grows with the square beyond it.
	static constexpr int MaxProjectilesDelta = 100;
	// A projectile delta within what a match can hold.
	static int ClampProjectilesDelta(int delta);

	// Sets nextMilestone and currentMilestone from charactersUnlocked, loading "milestones" when unset.
	void UpdateMilestones();
	// Builds or refreshes the skin lists (first frame).
	void SetSkinCollection();
	// Fills empty skin lists from the skin configuration, then owns the default skins.
	void CreateSkinCollection();
	// Extends the skin lists to every character and skin slot and copies them into the working Skins record.
	void UpdateSkinCollection();
	// Makes skin slot 0 of every unlocked character owned.
	void UnlockDefaultSkins();
	// Replaces the working Skins record with a fresh copy of the shipped "SkinConfig".
	void LoadSkins();
	// Copies the worn flags of the working Skins record into selectedList.
	void UpdateSkinSelection();
	// How many skin slots character c has: its template's looks minus the mystery look.
	int SkinSlotCount(int c);

	// Loads the player's progress, switches and name from the settings store.
	void LoadProgress();
	// Writes the progress record to the settings store.
	void SaveProgress();

protected:
	// Loads the progress and keeps the hub across scene loads.
	void Init() override;
	// First frame: milestones, then the skin lists.
	void Start() override;
	// Saves when the application goes to the background.
	void OnApplicationPause(bool paused) override;
	// Saves when the application quits.
	void OnApplicationQuit() override;

private:
	// The look counts of character templates already asked, by template.
	std::map<const Engine::Template *, std::pair<std::weak_ptr<const Engine::Template>, int>> lookCounts;

	// Loads "milestones" when unset; whether there is a character list.
	bool EnsureMilestones();
	// How many looks a character template lists (read once per template).
	int LookCount(const Engine::TemplateRef &templ);
	// Skin slot j of character c in the working Skins record.
	skinID &SkinSlot(std::size_t c, std::size_t j);
	// Keeps text that could not be read as the progress record in a file of its own.
	void KeepUnreadableRecord(const std::string &text, const std::string &reason);
	// A saved index within low to high; outside, the nearest bound with a warning naming the field.
	int InRange(const char *field, int value, int low, int high);
};

}  // namespace Game
