#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The player's saved progress as it is stored under "SavedData".
struct GameData {
	using SkinFlags = std::vector<std::vector<bool>>;

	int currentSkin = 0;
	int unlocks = 0;
	int planetUnlocks = 0;
	float highScore = 0;
	float totalScore = 0;
	int currentCoins = 0;
	int totalKills = 0;
	float progression = 0;
	float startSpeed = 10;
	float acceleration = 0.05f;
	int projectileDelta = 0;
	// Absent writes null.
	std::optional<std::string> playerPreferedFlag = "Default_flag";
	std::optional<SkinFlags> unlocksList;
	bool haveFreeGift = false;
	bool haveFirstSkin = false;
	std::optional<SkinFlags> selectedList;
	int losingStreak = 0;

	// The compact JSON text: members in declared order, floats in their shortest form with ".0" on whole numbers.
	std::string Serialize() const;
	// Reads the compact text back: unknown members are ignored, missing ones keep a new record's values.
	// Nothing when the text is not a JSON object of this record (error says why); empty text is also nothing, with no error.
	static std::optional<GameData> Parse(std::string_view text, std::string *error = nullptr);

	// Member-wise equality.
	bool operator==(const GameData &) const = default;
};

}  // namespace Game
