/*
 * Turns the economy record into range-checked numbers and answers lookups on them by place and by
 * progression. Read does the checking up front: at least one place, and bands that rise and end in
 * an open one. The lookups lean on that order and only guard against the place or progression they
 * are given. Of takes the economy from the world's content loader, so it keeps no copy here.
 */
#include "content/Economy.h"

#include "content/ContentLoader.h"
#include "engine/content/ContentNode.h"

#include <cmath>
#include <string>

namespace Game {

namespace {
using Engine::ContentNode;

// The bot types a level may reach: Dumb, Moderate, Glider, Jumper.
constexpr int BotTypeCount = 4;

// A whole number of a member from low up to high.
int Within(const ContentNode &node, const char *member, int low, int high)
{
	const ContentNode field = node[member];
	const int value = field.Int();
	if (value < low || value > high)
		field.Fail("between " + std::to_string(low) + " and " + std::to_string(high));
	return value;
}

Economy::Band ReadBand(const ContentNode &node)
{
	Economy::Band band;
	// Zero stands for a missing pool only, since a written one must be at least 1; BandOf later
	// replaces it with the character count.
	band.pool = node.Has("pool") ? Within(node, "pool", 1, 1000) : 0;
	band.level = Within(node, "level", 0, BotTypeCount);
	return band;
}
}  // namespace

const Economy &Economy::Of(Engine::World &world)
{
	return ContentLoader::Of(world).EconomyRecord();
}

Economy Economy::Read(const ContentNode &record)
{
	// A price or reward well below the coin counter's limit, so no sum of a few of them overflows.
	constexpr int MostCoins = 1'000'000'000;
	Economy economy;
	economy.skinCost = Within(record, "skinCost", 0, MostCoins);
	economy.coinsForViewingAds = Within(record, "coinsForViewingAds", 0, MostCoins);
	economy.coinsGiftCount = Within(record, "coinsGiftCount", 0, MostCoins);

	const ContentNode places = record["places"];
	for (const ContentNode &node : places.Items()) {
		Place place{node["bonus"].Number(), Within(node, "coins", 0, MostCoins)};
		// Written as a negated range so that a bonus that is no number is refused too.
		if (!(place.bonus >= 1 && place.bonus <= 1000))
			node["bonus"].Fail("between 1 and 1000");
		economy.places.push_back(place);
	}
	if (economy.places.empty())
		places.Fail("at least the first place is needed");
	economy.coinsPerBonus = Within(record, "coinsPerBonus", 0, 1'000'000);

	const ContentNode difficulty = record["difficulty"];
	const ContentNode bands = difficulty["bands"];
	for (const ContentNode &node : bands.Items()) {
		if (!economy.bands.empty() && economy.bands.back().open)
			node.Fail("the band without upTo holds every progression above the one before it, so it comes last");
		// An open step keeps upTo at 0, which is never compared because BandOf tests open first.
		Step step{ReadBand(node), !node.Has("upTo"), 0};
		if (!step.open) {
			step.upTo = node["upTo"].Number();
			if (step.upTo < 0 || (!economy.bands.empty() && step.upTo <= economy.bands.back().upTo))
				node["upTo"].Fail("a number of 0 or more, above the band before");
		}
		economy.bands.push_back(step);
	}
	// This guarantees that the search in BandOf ends in a band for every progression that isn't
	// negative.
	if (economy.bands.empty() || !economy.bands.back().open)
		bands.Fail("the last band has no upTo: it holds every progression above the one before");
	economy.belowZero = ReadBand(difficulty["belowZero"]);

	const ContentNode shields = record["shields"];
	economy.shieldLosingStreak = Within(shields, "fromLosingStreak", 0, 1'000'000);
	economy.botShieldChance = Within(shields, "botChance", 0, 100);
	return economy;
}

float Economy::PlaceBonus(int place, float otherwise) const
{
	// Places count from 1 but the vector from 0, so place 1 reads index 0; place 0 or one past the
	// last gives the fallback.
	return place >= 1 && place <= static_cast<int>(places.size()) ? places[static_cast<std::size_t>(place - 1)].bonus : otherwise;
}

int Economy::PlaceCoins(int place) const
{
	return place >= 1 && place <= static_cast<int>(places.size()) ? places[static_cast<std::size_t>(place - 1)].coins : 0;
}

std::int64_t Economy::BankedCoins(float bonus) const
{
	// Rounds down: a bonus of 1.5 with 25 coins per bonus is 37.5 and banks 37.
	return static_cast<std::int64_t>(std::floor(bonus * static_cast<float>(coinsPerBonus)));
}

Economy::Band Economy::BandOf(float progress, int characterCount) const
{
	Band band = belowZero;
	// Not "progress >= 0": a progression that is no number plays the top band.
	if (!(progress < 0))
		for (const Step &step : bands)
			if (step.open || progress <= step.upTo) {
				// The first match wins because limits rise and are inclusive: with limits 10 and
				// 20, 10 falls in the first band and 10.5 in the second.
				band = step.band;
				break;
			}
	if (band.pool == 0)
		band.pool = characterCount;
	return band;
}

}  // namespace Game
