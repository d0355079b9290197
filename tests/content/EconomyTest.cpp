// The economy record: the values the game ships, the lookups the game reads it through, and a bad
// field that stops the start with the file and the field named.
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include "content/ContentLoader.h"
#include "content/Economy.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using Game::Economy;
using Json = nlohmann::ordered_json;

// Worlds whose assets folder holds an economy record (and, when copied, the rest of the content).
class EconomyTest : public ::testing::Test {
protected:
	// Kept as a member so that its log can still be read after Read() has thrown. WorldWith()
	// replaces it at each call, which ends the world returned before.
	std::unique_ptr<Engine::World> world;
	TestSupport::TempFolder folder{"economy"};
	// Both paths are built from folder.path, so folder has to stay declared above them.
	const std::filesystem::path data = folder.path / "data", assets = folder.path / "assets";

	EconomyTest() { std::filesystem::create_directories(data); }

	// Parses the game's own file anew at each call, so a test may change its copy freely.
	static Json Shipped() { return Json::parse(std::ifstream(std::filesystem::path(ORBIT_ASSETS_DIR) / "Content" / "Economy.json")); }

	// A world whose assets folder holds the record as given.
	Engine::World &WorldWith(const Json &record)
	{
		std::filesystem::create_directories(assets / "Content");
		// The stream is a temporary, closed at the end of this statement, so the file is complete
		// before the world is made. It also replaces a record already copied there.
		std::ofstream(assets / "Content" / "Economy.json") << record.dump(1);
		world = TestSupport::CapturedWorld(data, assets);
		return *world;
	}

	// Reads the record on its own, without the content loader, so the assets folder needs no other
	// content.
	Economy Read(const Json &record)
	{
		Engine::World &w = WorldWith(record);
		return Economy::Read(Engine::ContentNode::Load(w.GetResources(), w.GetLog(), "Content/Economy.json"));
	}

	// The message of the content error that reading the record as changed throws, or "".
	std::string ErrorOf(const std::function<void(Json &)> &change)
	{
		// Starting from the shipped record leaves the change as the one thing that can be wrong.
		// An exception of another type is not caught and fails the test.
		Json record = Shipped();
		change(record);
		try {
			Read(record);
		} catch (const Engine::ContentError &error) {
			return error.what();
		}
		return "";
	}
};

// The one place the game's tuned numbers are written down in a test: what the game ships.
TEST_F(EconomyTest, TheShippedRecordHoldsTheGamesPricesRewardsPlacesBandsAndShields)
{
	Engine::World staged(TestSupport::AssetsWorld(data));
	staged.GetLog().SetEcho(false);
	const Economy &economy = Economy::Of(staged);
	EXPECT_EQ(&economy, &Game::ContentLoader::Of(staged).EconomyRecord()) << "read with the content";
	EXPECT_EQ(economy.skinCost, 2000);
	EXPECT_EQ(economy.coinsForViewingAds, 200);
	EXPECT_EQ(economy.coinsGiftCount, 2000);

	const float bonuses[] = {5, 3, 2, 1.5f, 1};
	const int coins[] = {50, 30, 20, 15, 10};
	// Banked coins follow from the bonus: 100 for a bonus of 5 is 20 a point, so 1.5 banks 30.
	const int banked[] = {100, 60, 40, 30, 20};
	ASSERT_EQ(economy.places.size(), 5u);
	for (int place = 1; place <= 5; ++place) {
		// The second argument is what comes back for a place outside the table; 0 is none of the
		// bonuses, so a failed lookup would show.
		EXPECT_EQ(economy.PlaceBonus(place, 0), bonuses[place - 1]) << place;
		EXPECT_EQ(economy.PlaceCoins(place), coins[place - 1]) << place;
		// The player's banked coins are twice the coins of the player's row.
		EXPECT_EQ(economy.BankedCoins(economy.PlaceBonus(place, 0)), banked[place - 1]) << place;
	}

	struct BandCase {
		float progress;
		int pool;
		int level;
	};
	// Each bound is tried on its value and just above it: 3 is still in the first band, 3.25 in
	// the second. Below 0 a separate entry answers.
	for (const BandCase c : {BandCase{-0.5f, 1, 0}, BandCase{0, 3, 0}, BandCase{3, 3, 0}, BandCase{3.25f, 3, 1}, BandCase{6, 3, 1}, BandCase{6.5f, 4, 2},
			 BandCase{20, 4, 2}, BandCase{20.5f, 5, 3}}) {
		const Economy::Band band = economy.BandOf(c.progress, 5);
		EXPECT_EQ(band.pool, c.pool) << c.progress;
		EXPECT_EQ(band.level, c.level) << c.progress;
	}
	// Shields from a losing streak above 1, and one bot in five on average.
	EXPECT_EQ(economy.shieldLosingStreak, 2);
	EXPECT_EQ(economy.botShieldChance, 20);
}

TEST_F(EconomyTest, BandsHoldTheirUpperBoundAndTheOpenTopBandDrawsFromEveryCharacter)
{
	Json record = Shipped();
	record["difficulty"] = Json::parse(R"({"bands": [{"upTo": 1, "pool": 2, "level": 0}, {"upTo": 10, "pool": 5, "level": 2}, {"level": 4}],
		"belowZero": {"pool": 1, "level": 1}})");
	const Economy economy = Read(record);
	struct Case {
		float progress;
		int pool;
		int level;
	};
	// A comparison with NaN is false, so NaN counts neither as below zero nor as within a bound,
	// and ends in the open band like 10.5.
	for (const Case c : {Case{-0.01f, 1, 1}, Case{0, 2, 0}, Case{1, 2, 0}, Case{1.01f, 5, 2}, Case{10, 5, 2}, Case{10.5f, 7, 4}, Case{1e9f, 7, 4},
			 Case{std::numeric_limits<float>::quiet_NaN(), 7, 4}}) {
		// The open band in this record names no pool, so the 7 passed here comes back as its pool;
		// the other bands keep their own.
		const Economy::Band band = economy.BandOf(c.progress, 7);
		EXPECT_EQ(band.pool, c.pool) << c.progress;
		EXPECT_EQ(band.level, c.level) << c.progress;
	}
}

TEST_F(EconomyTest, PlacesOutsideTheTableEarnNothingAndBankedCoinsRoundDown)
{
	Json record = Shipped();
	record["places"] = Json::parse(R"([{"bonus": 4, "coins": 9}, {"bonus": 1.5, "coins": 3}])");
	// With 3 coins a point, a bonus of 1.5 gives 4.5, cut to 4, and a bonus of 4 gives 12.
	record["coinsPerBonus"] = 3;
	const Economy economy = Read(record);
	EXPECT_EQ(economy.PlaceBonus(2, 7), 1.5f);
	EXPECT_EQ(economy.PlaceCoins(2), 3);
	// Places count from 1, so with two of them 0 and 3 are the nearest outside. The bonus falls
	// back to the value passed in, the coins to 0.
	for (const int outside : {0, 3, -1}) {
		EXPECT_EQ(economy.PlaceBonus(outside, 7), 7) << outside;
		EXPECT_EQ(economy.PlaceCoins(outside), 0) << outside;
	}
	EXPECT_EQ(economy.BankedCoins(1.5f), 4) << "4.5 coins bank as 4";
	EXPECT_EQ(economy.BankedCoins(4), 12);
}

TEST_F(EconomyTest, ABadFieldIsNamedWithTheRecordAndTheField)
{
	struct Case {
		std::function<void(Json &)> change;
		const char *message;
	};
	// The band cases break the order of the bands. Erasing band 3 takes the open one away and
	// leaves a last band with an upper bound. Erasing the bound of band 0 opens a band that is not
	// the last, and the error then names band 1, the one after it.
	const Case cases[] = {
		{[](Json &j) { j["skinCost"] = -1; }, "skinCost: between 0 and 1000000000"},
		{[](Json &j) { j.erase("coinsGiftCount"); }, "coinsGiftCount: missing"},
		{[](Json &j) { j["coinsForViewingAds"] = "200"; }, "coinsForViewingAds: expected"},
		{[](Json &j) { j["places"] = Json::array(); }, "places: at least the first place is needed"},
		{[](Json &j) { j["places"][1]["bonus"] = 0.5; }, "places[1].bonus: between 1 and 1000"},
		{[](Json &j) { j["difficulty"]["bands"][1]["upTo"] = 3; }, "difficulty.bands[1].upTo: a number of 0 or more, above the band before"},
		{[](Json &j) { j["difficulty"]["bands"].erase(3); }, "difficulty.bands: the last band has no upTo"},
		{[](Json &j) { j["difficulty"]["bands"][0].erase("upTo"); }, "difficulty.bands[1]: the band without upTo"},
		{[](Json &j) { j["difficulty"]["bands"][2]["level"] = 5; }, "difficulty.bands[2].level: between 0 and 4"},
		{[](Json &j) { j["difficulty"]["belowZero"]["pool"] = 0; }, "difficulty.belowZero.pool: between 1 and 1000"},
		{[](Json &j) { j["shields"]["botChance"] = 101; }, "shields.botChance: between 0 and 100"},
	};
	for (const Case &c : cases) {
		const std::string error = ErrorOf(c.change);
		// Searching backwards from position 0 can match only at the start, so this asks that the
		// message begin with the file.
		EXPECT_EQ(error.rfind("assets/Content/Economy.json: ", 0), 0u) << error;
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
		// ErrorOf() made a new world for this case, so its log holds no message of the cases
		// before.
		EXPECT_EQ(world->GetLog().Count(error, Engine::Log::Level::Error), 1) << "the error is also logged";
	}
}

TEST_F(EconomyTest, ABadRecordStopsTheContentFromLoading)
{
	TestSupport::CopyAssets(assets, {});
	Json record = Shipped();
	record["shields"].erase("fromLosingStreak");
	// Comes after the copy, so that the bad record takes the place of the shipped one while the
	// other content stays whole.
	Engine::World &w = WorldWith(record);
	try {
		Game::ContentLoader::Of(w);
		FAIL() << "the content read";
	} catch (const Engine::ContentError &error) {
		EXPECT_STREQ(error.what(), "assets/Content/Economy.json: shields.fromLosingStreak: missing");
	}
}

}  // namespace
