#pragma once

#include <string>

namespace Game {

// What the end-of-match event is built from, read after the match was banked.
struct EndLevelReport {
	// The results window's score text.
	std::string scoreText;
	// Whether the screen's rewards were doubled.
	bool doubling = true;
	// The player's total score, this match included.
	float totalScore = 0;
	// The player's place, 1-based.
	int place = 0;
	// The results window's kill-count text.
	std::string killsText;
	// Total score from which matches have five runners.
	float allPlayersThreshold = 0;
};

}  // namespace Game
