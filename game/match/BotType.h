#pragma once

namespace Game {

// A bot's temperament: how often it jumps at random and how soon it ends a glide.
enum class BotType {
	Dumb = 0,
	Moderate = 1,
	Glider = 2,
	Jumper = 3,
};

}  // namespace Game
