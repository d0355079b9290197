#pragma once

#include "services/analytics/EndLevelReport.h"

#include <optional>
#include <string>

namespace Game {

// The game's six analytics events, each sent to both analytics services in the same moment,
// and the social SDK's app activation.
class AnalyticsEvents {
public:
	// 1: the player starts a match from the lobby.
	static void SendStartLevel();
	// 2: the player leaves the results window for the lobby.
	static void SendEndLevel(const EndLevelReport &report);
	// 3: the results window's progress bar unlocked character n; totalScore already holds the window's score.
	static void SendProgressCharacterUnlocked(int characterIndex, float totalScore, const std::string &characterName);
	// 4: the skin collection shows a newly unlocked character.
	static void SendCharacterUnlocked(const std::string &characterName);
	// 5: a skin was bought in the skin collection.
	static void SendSkinUnlocked();
	// 6: a rewarded video was watched and its reward handed out.
	static void SendWatchedAd(const std::string &placementName);
	// Reports the app activation, initialising the social SDK first when needed.
	static void ActivateSocialSdk();

	// Whether the match had five runners: the total before the match (total minus the score text's number)
	// had reached the threshold. A score text that is not a number answers false, logged.
	static bool IsFivePlayerMatch(const EndLevelReport &report);
	// "True" or "False".
	static std::string BooleanText(bool value);
	// The number a score text shows: a whole number, or the general float form of large scores.
	static std::optional<double> ReadScoreText(const std::string &text);
};

}  // namespace Game
