#pragma once

#include <cstdint>
#include <vector>

namespace Engine {
class ContentNode;
class World;
}  // namespace Engine

namespace Game {

// The numbers a designer tunes, from the economy record (assets/Content/Economy.json): prices and
// rewards in coins, what each place of a match earns, the bots' difficulty by the player's
// progression and the shields of a losing streak. The content loader reads it with the other
// records; a missing or bad field stops the start with the file and the field named.
class Economy {
public:
	// What a place earns: the score multiplier and the coins its row of the results table shows.
	struct Place {
		float bonus = 1;
		int coins = 0;
	};
	// The bots of a band of progressions: how many characters the bot pool draws from (0: every
	// one) and the bot level, the ceiling of the bot types drawn.
	struct Band {
		int pool = 0;
		int level = 0;
	};
	// A band and the highest progression it holds (inclusive); the top band has none.
	struct Step {
		Band band;
		bool open = false;
		float upTo = 0;
	};

	// The coin price of a random skin.
	int skinCost = 0;
	// The coins of a watched "add_skin_coins" video.
	int coinsForViewingAds = 0;
	// The coins of the once-in-a-life free gift.
	int coinsGiftCount = 0;
	// By place, first place first.
	std::vector<Place> places;
	// The coins banked for the player are the whole part of the place bonus times this.
	int coinsPerBonus = 0;
	// The bands by progression, lowest first; the last one is open upward.
	std::vector<Step> bands;
	// The band of a progression below 0.
	Band belowZero;
	// From this losing streak on, a match hands out shields.
	int shieldLosingStreak = 0;
	// The chance in percent that a bot gets a shield too.
	int botShieldChance = 0;

	// The economy of the world's content (reads the content on first use; throws on a bad record).
	static const Economy &Of(Engine::World &world);
	// Reads the record; a bad field throws an Engine::ContentError naming it.
	static Economy Read(const Engine::ContentNode &record);

	// The bonus of a place (1 is first), or otherwise for a place the record has none for.
	float PlaceBonus(int place, float otherwise) const;
	// The coins of a place's table row (1 is first); 0 for a place the record has none for.
	int PlaceCoins(int place) const;
	// The coins banked for the player with a place bonus.
	std::int64_t BankedCoins(float bonus) const;
	// The band of a progression; a band without its own pool draws from all characterCount characters.
	Band BandOf(float progress, int characterCount) const;
};

}  // namespace Game
