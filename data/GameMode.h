#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Game {

// The game modes the lobby offers, by the number the data hub keeps for them: against bots, alone
// against traps, and against other players (which plays the five-runner match against bots).
enum class GameMode : int { PvE = 0, Endless = 1, PvP = 2 };

// Every mode in order, with the lobby's fixed, untranslated name of each and the lower-case name a
// run's options and its match lines use.
struct GameModeName {
	GameMode mode;
	std::string_view text;
	std::string_view option;
};
inline constexpr std::array<GameModeName, 3> GameModes{{
	{GameMode::PvE, "PvE", "pve"},
	{GameMode::Endless, "Endless", "endless"},
	{GameMode::PvP, "PvP", "pvp"},
}};

// The entry of a mode, or null for a number outside the modes.
constexpr const GameModeName *NameOf(GameMode mode)
{
	for (const GameModeName &entry : GameModes)
		if (entry.mode == mode)
			return &entry;
	return nullptr;
}

// The mode of a lower-case name ("pve"), or nothing.
constexpr std::optional<GameMode> ModeOfOption(std::string_view option)
{
	for (const GameModeName &entry : GameModes)
		if (entry.option == option)
			return entry.mode;
	return std::nullopt;
}

}  // namespace Game
