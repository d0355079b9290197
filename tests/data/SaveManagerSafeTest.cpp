#include "data/SaveManagerSafe.h"
#include "data/SafeFile.h"
#include "data/SaveManager.h"
#include "data/SettingsWriter.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Game::SaveManager;
using Game::SaveManagerSafe;
using Json = nlohmann::ordered_json;

namespace {

struct HashCase {
	std::string text;
	std::int32_t hash;
};

void PrintTo(const HashCase &c, std::ostream *os)
{
	*os << ::testing::PrintToString(c.text) << " -> " << c.hash;
}

class SaveManagerSafeTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(SaveManagerSafeTest, StringHashMatchesTheKnownValues)
{
	EXPECT_EQ(SaveManagerSafe::stringHash(GetParam().text), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(Examples, SaveManagerSafeTest,
	::testing::Values(HashCase{"", 371857150}, HashCase{"abc", 1099313834}, HashCase{"music", 1527893365}, HashCase{"_music", -597027682},
		// A NUL ends the walk, at either place in a pair.
		HashCase{std::string("abc\0def", 7), 1099313834}, HashCase{std::string("ab\0cd", 5), SaveManagerSafe::stringHash("ab")},
		HashCase{std::string("\0xyz", 4), 371857150}));

TEST(SaveManagerSafe, StringHashWalksUtf16CodeUnits)
{
	// "é" is one UTF-16 unit (U+00E9) but two UTF-8 bytes; the pair walk must see one unit.
	std::u16string units = u"caf\u00e9";
	std::uint32_t a = 5381, b = 5381;
	a = (a * 33) ^ units[0];
	b = (b * 33) ^ units[1];
	a = (a * 33) ^ units[2];
	b = (b * 33) ^ units[3];
	EXPECT_EQ(SaveManagerSafe::stringHash("caf\xC3\xA9"), static_cast<std::int32_t>(a + b * 1566083941u));
	// A character beyond the basic plane is a surrogate pair: two units.
	EXPECT_NE(SaveManagerSafe::stringHash("\xF0\x9F\x98\x80"), SaveManagerSafe::stringHash("\xEF\xBF\xBD"));
}

TEST(SaveManagerSafe, ValueHashFoldsEachKindOfValue)
{
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(true)), 1);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(false)), 0);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(nullptr)), 0);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(5)), 5);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(-1)), 0);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json((std::int64_t(1) << 32) + 3)), 2);
	// 1.0 is 0x3FF0000000000000.
	EXPECT_EQ(SaveManagerSafe::valueHash(Json(1.0)), 0x3FF00000);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json("abc")), 1099313834);
	// A date and time hashes by its ticks, whatever the offset written with it.
	const std::int64_t ticks = 639336141021234567;
	const auto fold = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
	EXPECT_EQ(SaveManagerSafe::valueHash(Json("2026-12-23T09:15:02.1234567+01:00")), fold);
	EXPECT_EQ(SaveManagerSafe::valueHash(Json("2026-12-23T09:15:02.1234567-05:00")), fold);
	// The same integer parsed back from text hashes the same.
	EXPECT_EQ(SaveManagerSafe::valueHash(Json::parse("4294967299")), SaveManagerSafe::valueHash(Json((std::int64_t(1) << 32) + 3)));
}

}  // namespace
