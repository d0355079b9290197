#pragma once

#include <string>

namespace Game {

// Event and parameter names of the attribution analytics service.
class AFInAppEvents {
public:
	// The game's own events and parameters.
	static inline const std::string START_LEVEL = "af_start_level";
	static inline const std::string END_LEVEL = "af_end_level";
	static inline const std::string WATCHED_AD = "af_watched_ad";
	static inline const std::string CHARACTER_UNLOCKED = "af_character_unlocked";
	static inline const std::string SKIN_UNLOCKED = "af_skin_unlocked";
	static inline const std::string SUCCESS = "af_success";
	static inline const std::string SCORE = "af_score";
	static inline const std::string RESULT_DOUBLED = "af_result_doubled";
	static inline const std::string TOTAL_SCORE = "af_total_score";
	static inline const std::string PLACE = "af_place";
	static inline const std::string CURRENT_KILLS = "af_current_kills";
	static inline const std::string CHARACTER_NAME = "af_character_name";
	// Name pattern of the progress bar's unlock event; {0} is the character's index.
	static inline const std::string UNLOCKED_CHARACTER_FORMAT = "af_unlocked_character_{0}";

	// The service's standard names; no event of the game uses them.
	static inline const std::string LEVEL_ACHIEVED = "af_level_achieved";
	static inline const std::string PURCHASE = "af_purchase";
	static inline const std::string RATE = "af_rate";
	static inline const std::string SHARE = "af_share";
	static inline const std::string LEVEL = "af_level";
	static inline const std::string REVENUE = "af_revenue";
	static inline const std::string CURRENCY = "af_currency";
	static inline const std::string RATING_VALUE = "af_rating_value";
	static inline const std::string CONTENT_ID = "af_content_id";
};

}  // namespace Game
