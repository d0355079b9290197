/*
 * Pins down the text form of the player record and how it is read back. Serialize turns a record
 * into one line of JSON with a fixed member order, and Parse gives back a record, nothing, or
 * nothing with an error text. The tests compare exact text, send records through both calls, and
 * run a table of inputs through Parse.
 */
#include "data/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Game::GameData;

namespace {

TEST(GameData, ANewPlayerIsWrittenInTheCompactForm)
{
	GameData data;
	data.startSpeed = 17.5f;
	// One inner list per character, one flag per look.
	data.unlocksList = GameData::SkinFlags{{true, false, false}};
	data.selectedList = GameData::SkinFlags{{false, false, false}};
	EXPECT_EQ(data.Serialize(),
		"{\"currentSkin\":0,\"unlocks\":0,\"planetUnlocks\":0,\"highScore\":0.0,\"totalScore\":0.0,\"currentCoins\":0,\"totalKills\":0,"
		"\"progression\":0.0,\"startSpeed\":17.5,\"acceleration\":0.05,\"projectileDelta\":0,\"playerPreferedFlag\":\"Default_flag\","
		"\"unlocksList\":[[true,false,false]],\"haveFreeGift\":false,\"haveFirstSkin\":false,\"selectedList\":[[false,false,false]],"
		"\"losingStreak\":0}");
}

TEST(GameData, AbsentListsAndFlagAreNullAndFloatsAreShortest)
{
	GameData data;
	data.playerPreferedFlag.reset();
	data.highScore = 1500;
	// The nearest float to 3000.2 is 3000.199951171875; the text must hold the shortest digits
	// that give that float, not the widened value.
	data.totalScore = 3000.2f;
	data.progression = 0.1f;
	const std::string text = data.Serialize();
	EXPECT_NE(text.find("\"highScore\":1500.0,\"totalScore\":3000.2,"), std::string::npos) << text;
	EXPECT_NE(text.find("\"progression\":0.1,"), std::string::npos) << text;
	EXPECT_NE(text.find("\"playerPreferedFlag\":null,\"unlocksList\":null,"), std::string::npos) << text;
	EXPECT_NE(text.find("\"selectedList\":null,"), std::string::npos) << text;
}

TEST(GameData, EveryWrittenRecordReadsBackTheSame)
{
	GameData data;
	data.currentSkin = 3;
	data.unlocks = 4;
	data.planetUnlocks = 2;
	data.highScore = 123456.78f;
	data.totalScore = 6002;
	data.currentCoins = -5;
	// The largest 32-bit int, and below it the largest finite float, check that neither end of the
	// range is lost.
	data.totalKills = 2147483647;
	data.progression = 1e-7f;
	data.startSpeed = 3.4028235e38f;
	data.acceleration = 0.05f;
	data.projectileDelta = 2;
	data.playerPreferedFlag = "Flag_\"quoted\"\\ é\n";
	// The empty inner list must survive in its place, or the flags after it would move to another
	// character.
	data.unlocksList = GameData::SkinFlags{{true}, {}, {false, true}};
	data.haveFreeGift = true;
	data.haveFirstSkin = true;
	data.selectedList = GameData::SkinFlags{{false}, {}, {true, false}};
	data.losingStreak = 7;
	const auto back = GameData::Parse(data.Serialize());
	ASSERT_TRUE(back);
	EXPECT_EQ(*back, data);

	GameData odd;
	odd.progression = std::numeric_limits<float>::quiet_NaN();
	odd.highScore = -std::numeric_limits<float>::infinity();
	const auto oddBack = GameData::Parse(odd.Serialize());
	ASSERT_TRUE(oddBack) << odd.Serialize();
	// NaN is unequal to itself, so comparing whole records with == would fail here even after a
	// correct read.
	EXPECT_TRUE(std::isnan(oddBack->progression));
	EXPECT_EQ(oddBack->highScore, -std::numeric_limits<float>::infinity());
}

TEST(GameData, UnknownMembersAreIgnoredAndMissingOnesKeepANewRecordsValues)
{
	const auto data = GameData::Parse("{\"totalScore\":12.5,\"shinyNewThing\":[1,2,{}],\"unlocksList\":[[true],null]}");
	ASSERT_TRUE(data);
	EXPECT_EQ(data->totalScore, 12.5f);
	EXPECT_EQ(data->startSpeed, 10);
	EXPECT_EQ(data->acceleration, 0.05f);
	EXPECT_EQ(data->playerPreferedFlag, "Default_flag");
	// A null inner list reads as an empty one, while a list that is absent altogether stays unset.
	EXPECT_EQ(data->unlocksList, (GameData::SkinFlags{{true}, {}}));
	EXPECT_FALSE(data->selectedList);
}

// What Parse should give for a text: record and error both false mean that nothing was stored,
// which is not a failure.
struct ParseCase {
	const char *text;
	bool record;
	bool error;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
	*os << ::testing::PrintToString(std::string(c.text));
}

class GameDataTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GameDataTest, GivesARecordNothingOrAnError)
{
	std::string error;
	const auto data = GameData::Parse(GetParam().text, &error);
	EXPECT_EQ(data.has_value(), GetParam().record) << GetParam().text;
	EXPECT_EQ(!error.empty(), GetParam().error) << GetParam().text << ": " << error;
}

INSTANTIATE_TEST_SUITE_P(Table, GameDataTest,
	::testing::Values(ParseCase{"", false, false}, ParseCase{"  \n", false, false}, ParseCase{"null", false, false}, ParseCase{"{}", true, false},
		ParseCase{"{\"currentSkin\":2.0}", true, false}, ParseCase{"{\"currentSkin\":", false, true}, ParseCase{"[1,2]", false, true},
		ParseCase{"{\"currentSkin\":\"two\"}", false, true}, ParseCase{"{\"currentSkin\":2.5}", false, true}, ParseCase{"{\"unlocks\":99999999999}", false, true},
		ParseCase{"{\"haveFreeGift\":1}", false, true}, ParseCase{"{\"unlocksList\":[[1]]}", false, true}, ParseCase{"{\"playerPreferedFlag\":5}", false, true}));

}  // namespace
