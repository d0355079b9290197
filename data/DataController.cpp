#include "data/DataController.h"

#include "data/LookSource.h"
#include "data/Records.h"
#include "data/SafeFile.h"
#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

namespace {
// Grows a list of flags so that index i exists.
void EnsureIndex(std::vector<bool> &list, std::size_t i)
{
	if (list.size() <= i)
		list.resize(i + 1, false);
}
}  // namespace

void DataController::Init()
{
	LoadProgress();
	GetObject().DontDestroyOnLoad();
}

void DataController::Start()
{
	UpdateMilestones();
	SetSkinCollection();
}

void DataController::OnApplicationPause(bool paused)
{
	if (paused)
		SaveProgress();
}

void DataController::OnApplicationQuit()
{
	SaveProgress();
}

const ProgressConfig &DataController::Constants()
{
	if (!constants) {
		constants = Records::Load<ProgressConfig>("progress_cfg");
		if (!constants)
			constants = std::make_shared<const ProgressConfig>();
	}
	return *constants;
}

SkinConfig &DataController::Skins()
{
	if (!skins)
		LoadSkins();
	return *skins;
}

void DataController::SetProgression(float value)
{
	if (value > progression)
		progression = value;
}

void DataController::SetTotalScore(float value)
{
	// A total past the float range stays at the largest float rather than becoming infinite.
	value = std::min(value, std::numeric_limits<float>::max());
	if (value >= totalScore)
		totalScore = value;
	const float t = totalScore;
	if (t > 1000 && t < 2000)
		planetUnlocks = 1;
	else if (t > 2000)
		planetUnlocks = 2;
}

bool DataController::EnsureMilestones()
{
	if (!milestones)
		milestones = Records::Load<CharacterList>("milestones");
	return milestones != nullptr;
}

void DataController::UpdateMilestones()
{
	if (!EnsureMilestones())
		return;
	const auto &characters = milestones->characters;
	const int n = static_cast<int>(characters.size());
	if (n == 0) {
		GetWorld().GetLog().Error("The character list \"milestones\" has no characters");
		return;
	}
	int current = charactersUnlocked;
	if (current < 0 || current >= n) {
		GetWorld().GetLog().Error("charactersUnlocked " + std::to_string(current) + " is outside the character list of " + std::to_string(n));
		current = current < 0 ? 0 : n - 1;
	}
	nextMilestone = current + 1 < n ? characters[current + 1] : characters[n - 1];
	currentMilestone = characters[current];
}

int DataController::LookCount(const Engine::TemplateRef &templ)
{
	if (!templ)
		return 0;
	if (auto it = lookCounts.find(templ.get()); it != lookCounts.end() && !it->second.first.expired())
		return it->second.second;
	// A copy of the template is made inactive (so none of its components wake up) just to read its look list.
	Engine::World &world = GetWorld();
	world.BeginBuild();
	Engine::Object &copy = templ->Build(world);
	copy.SetActive(false);
	world.EndBuild();
	const LookSource *looks = copy.GetComponentInChildren<LookSource>(true);
	const int count = looks ? looks->LookCount() : 0;
	world.Destroy(copy);
	if (!looks)
		world.GetLog().Error("Character template " + templ->Name() + " has no look list");
	lookCounts[templ.get()] = {templ, count};
	return count;
}

int DataController::SkinSlotCount(int c)
{
	if (!EnsureMilestones() || c < 0 || c >= static_cast<int>(milestones->characters.size()))
		return 0;
	const int looks = LookCount(milestones->characters[static_cast<std::size_t>(c)].characterTemplate);
	return looks > 1 ? looks - 1 : 0;
}

skinID &DataController::SkinSlot(std::size_t c, std::size_t j)
{
	SkinConfig &config = Skins();
	// A configuration shorter than the character list is broken content; the working copy grows with
	// unowned, unworn slots rather than reading past its end.
	if (config.charID.size() <= c || config.charID[c].skinID.size() <= j) {
		GetWorld().GetLog().Warning("SkinConfig has no entry for skin slot " + std::to_string(j) + " of character " + std::to_string(c));
		if (config.charID.size() <= c)
			config.charID.resize(c + 1);
		if (config.charID[c].skinID.size() <= j)
			config.charID[c].skinID.resize(j + 1);
	}
	return config.charID[c].skinID[j];
}

void DataController::SetSkinCollection()
{
	if (unlocksList.empty()) {
		unlocksList.clear();
		selectedList.clear();
		CreateSkinCollection();
	}
	LoadSkins();
	UpdateSkinCollection();
}

void DataController::CreateSkinCollection()
{
	if (!EnsureMilestones())
		return;
	const std::size_t characters = milestones->characters.size();
	for (std::size_t c = 0; c < characters; ++c) {
		auto &owned = unlocksList.emplace_back();
		auto &worn = selectedList.emplace_back();
		const int slots = SkinSlotCount(static_cast<int>(c));
		for (int j = 0; j < slots; ++j) {
			const skinID &slot = SkinSlot(c, static_cast<std::size_t>(j));
			owned.push_back(slot.unlocked);
			worn.push_back(slot.selected);
		}
	}
	UnlockDefaultSkins();
}

void DataController::UpdateSkinCollection()
{
	if (!EnsureMilestones())
		return;
	const std::size_t characters = milestones->characters.size();
	for (std::size_t c = 0; c < characters; ++c) {
		if (c >= unlocksList.size())
			unlocksList.resize(c + 1);
		if (c >= selectedList.size())
			selectedList.resize(c + 1);
		const int slots = SkinSlotCount(static_cast<int>(c));
		for (std::size_t j = 0; j < static_cast<std::size_t>(slots); ++j) {
			EnsureIndex(unlocksList[c], j);
			EnsureIndex(selectedList[c], j);
			skinID &slot = SkinSlot(c, j);
			slot.unlocked = unlocksList[c][j];
			slot.selected = selectedList[c][j];
		}
	}
	UnlockDefaultSkins();
}

void DataController::UnlockDefaultSkins()
{
	for (int c = 0; c <= charactersUnlocked; ++c) {
		if (c >= static_cast<int>(unlocksList.size())) {
			GetWorld().GetLog().Warning(
				"charactersUnlocked " + std::to_string(charactersUnlocked) + " is past the skin lists of " + std::to_string(unlocksList.size()) + " characters");
			return;
		}
		auto &owned = unlocksList[static_cast<std::size_t>(c)];
		if (owned.empty())
			owned.push_back(true);
		else
			owned[0] = true;
	}
}

void DataController::LoadSkins()
{
	const auto shipped = Records::Load<SkinConfig>("SkinConfig");
	skins = std::make_shared<SkinConfig>(shipped ? *shipped : SkinConfig());
}

void DataController::UpdateSkinSelection()
{
	if (!EnsureMilestones())
		return;
	const std::size_t characters = milestones->characters.size();
	for (std::size_t c = 0; c < characters && c < selectedList.size(); ++c) {
		const int slots = SkinSlotCount(static_cast<int>(c));
		for (std::size_t j = 0; j < static_cast<std::size_t>(slots); ++j) {
			EnsureIndex(selectedList[c], j);
			selectedList[c][j] = SkinSlot(c, j).selected;
		}
	}
}

void DataController::LoadProgress()
{
	// The saved record; an empty one gives a new player, an unreadable one is kept aside first.
	std::optional<GameData> saved;
	const SaveManager::Json *stored = SaveManager::Find("SavedData");
	if (stored && (stored->is_object() || stored->is_array())) {
		// The record written as JSON rather than as its text is not read, but it is not thrown away either.
		KeepUnreadableRecord(stored->dump(-1, ' ', false, SaveManager::Json::error_handler_t::replace),
			std::string("it is stored as a JSON ") + (stored->is_object() ? "object" : "array") + ", not as text");
	} else {
		const std::string text = SaveManager::GetValue<std::string>("SavedData");
		std::string error;
		saved = GameData::Parse(text, &error);
		if (!saved && !error.empty())
			KeepUnreadableRecord(text, error);
	}
	if (!saved)
		saved = GameData();
	const GameData &data = *saved;

	// Indexes into the content are brought into its range, so that no screen reads past a list.
	// Without a character list (broken content, logged where it is loaded) the saved indexes stay as they are.
	const int characters = EnsureMilestones() ? static_cast<int>(milestones->characters.size()) : 0;
	charactersUnlocked = characters > 0 ? InRange("unlocks", data.unlocks, 0, characters - 1) : data.unlocks;
	planetUnlocks = InRange("planetUnlocks", data.planetUnlocks, 0, MaxPlanetUnlocks);
	currentCharacter = characters > 0 ? InRange("currentSkin", data.currentSkin, 0, characters - 1) : data.currentSkin;
	highscore = data.highScore;

	// Old totals of 2500 and more were banked at half their worth; they are doubled once.
	const float s = data.totalScore;
	const float c = std::ceil(s);
	if (SaveManagerSafe::HasKey("modified_progress") || s < 2500)
		SetTotalScore(c);
	else
		SetTotalScore(2 * c);

	// Marked, so the doubling happens at most once for a player.
	SaveManagerSafe::Add("modified_progress", true);

	// The rest of the record; the turning starts at its own pace whatever was saved.
	totalKills = data.totalKills;
	acceleration = 0.05f;
	progression = data.progression;
	startSpeed = 17.5f;
	projectilesDelta = InRange("projectileDelta", data.projectileDelta, -MaxProjectilesDelta, MaxProjectilesDelta);
	playerPreferedFlag = data.playerPreferedFlag.value_or(std::string());
	currentCoins = data.currentCoins;
	unlocksList = data.unlocksList.value_or(SkinFlags());
	haveFreeGift = data.haveFreeGift;
	haveFirstSkin = data.haveFirstSkin;
	selectedList = data.selectedList.value_or(SkinFlags());
	losingStreak = data.losingStreak;

	// Developer switches: dumb bots and obstacles start off, the start shield as stored, and own damage
	// on (only a match with obstacles may play without it).
	enableDumbBots = false;
	enableStartShield = SaveManagerSafe::GetValue<bool>("enable_start_shield", false);
	enableObstacles = false;
	enableOwnDamage = SaveManagerSafe::GetValue<bool>("enable_own_dmg", false) || !enableObstacles;

	// Music and sound play unless the player switched them off.
	musicEnabled = SaveManagerSafe::HasKey("music") ? SaveManagerSafe::GetValue<bool>("music", false) : true;
	soundEnabled = SaveManagerSafe::HasKey("sound") ? SaveManagerSafe::GetValue<bool>("sound", false) : true;

	// The player's name, or the stand-in until one is given.
	playerName = SaveManagerSafe::TryGetValue<std::string>("player_name").value_or("DefaultName");
}

void DataController::SaveProgress()
{
	UpdateSkinCollection();
	GameData data;
	// Indexes into the content are written only within it, as they are read.
	const int characters = EnsureMilestones() ? static_cast<int>(milestones->characters.size()) : 0;
	data.currentSkin = characters > 0 ? InRange("currentSkin", currentCharacter, 0, characters - 1) : currentCharacter;
	data.unlocks = characters > 0 ? InRange("unlocks", charactersUnlocked, 0, characters - 1) : charactersUnlocked;
	data.planetUnlocks = planetUnlocks;
	data.highScore = highscore;
	data.totalScore = totalScore;
	data.currentCoins = currentCoins;
	data.totalKills = totalKills;
	data.progression = progression;
	data.startSpeed = startSpeed;
	data.acceleration = acceleration;
	data.projectileDelta = projectilesDelta;
	data.playerPreferedFlag = playerPreferedFlag;
	data.unlocksList = unlocksList;
	data.haveFreeGift = haveFreeGift;
	data.haveFirstSkin = haveFirstSkin;
	data.selectedList = selectedList;
	data.losingStreak = losingStreak;
	SaveManager::Add("SavedData", data.Serialize());
	SaveManager::SaveJson();
}

int DataController::InRange(const char *field, int value, int low, int high)
{
	if (value >= low && value <= high)
		return value;
	const int kept = value < low ? low : high;
	GetWorld().GetLog().Warning("Saved " + std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high) +
		"; using " + std::to_string(kept));
	return kept;
}

int DataController::ClampProjectilesDelta(int delta)
{
	return std::clamp(delta, -MaxProjectilesDelta, MaxProjectilesDelta);
}

void DataController::KeepUnreadableRecord(const std::string &text, const std::string &reason)
{
	Engine::World &world = GetWorld();
	std::string stamp;
	for (char ch : world.GetClock().Now().ToRoundTripString().substr(0, 19))
		if (ch != '-' && ch != ':')
			stamp += ch == 'T' ? '-' : ch;
	std::filesystem::path aside = world.DataDir() / ("SavedData.unreadable-" + stamp + ".txt");
	std::error_code ec;
	for (int n = 2; std::filesystem::exists(aside, ec); ++n)
		aside = world.DataDir() / ("SavedData.unreadable-" + stamp + "-" + std::to_string(n) + ".txt");
	std::string error;
	if (SafeFile::Write(aside, text, error)) {
		SaveManager::NoteKeptAside(aside.string());
		world.GetLog().Error("The saved progress could not be read (" + reason + "); kept it in " + aside.string() + " and started a new record");
	} else {
		world.GetLog().Error("The saved progress could not be read (" + reason + ") nor kept aside (" + error + "); started a new record");
	}
}

}  // namespace Game
