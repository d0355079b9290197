/*
 * Checks how a stored JSON value converts to bool, int, double and string. Each row of the table
 * is parsed once and put through the four conversions, whose results are compared with the row's
 * optionals.
 */
#include "data/SafeFile.h"
#include "data/SaveManager.h"
#include "data/SaveManagerSafe.h"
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

struct ConversionCase {
	const char *stored;
	// In these four fields nullopt means that the conversion must be refused. That differs from an
	// empty result: null converts to the string "", while [1] gives no string.
	std::optional<bool> asBool;
	std::optional<int> asInt;
	std::optional<double> asDouble;
	std::optional<std::string> asString;
};

// GoogleTest finds this function by its name and prints the JSON text in its messages instead of
// the bytes of the struct.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
	*os << c.stored;
}

class StoreValueTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(StoreValueTest, ConvertsLikeTheJsonPackage)
{
	const ConversionCase &c = GetParam();
	const Json value = Json::parse(c.stored);
	EXPECT_EQ(Game::StoreValue::Convert<bool>(value), c.asBool) << c.stored;
	EXPECT_EQ(Game::StoreValue::Convert<int>(value), c.asInt) << c.stored;
	EXPECT_EQ(Game::StoreValue::Convert<double>(value), c.asDouble) << c.stored;
	EXPECT_EQ(Game::StoreValue::Convert<std::string>(value), c.asString) << c.stored;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text is stricter than a number, so
// "1.5" is no int and "0" is no bool, though spaces around true are accepted. 4294967296 is 2 to
// the power of 32, too large for int.
INSTANTIATE_TEST_SUITE_P(Table, StoreValueTest,
	::testing::Values(ConversionCase{"\"0\"", std::nullopt, 0, 0.0, "0"}, ConversionCase{"\"False\"", false, std::nullopt, std::nullopt, "False"},
		ConversionCase{"\" true \"", true, std::nullopt, std::nullopt, " true "}, ConversionCase{"true", true, 1, 1.0, "True"},
		ConversionCase{"-12", true, -12, -12.0, "-12"}, ConversionCase{"2.5", true, 2, 2.5, "2.5"}, ConversionCase{"3.5", true, 4, 3.5, "3.5"},
		ConversionCase{"\"1.5\"", std::nullopt, std::nullopt, 1.5, "1.5"}, ConversionCase{"4294967296", true, std::nullopt, 4294967296.0, "4294967296"},
		ConversionCase{"\"abc\"", std::nullopt, std::nullopt, std::nullopt, "abc"}, ConversionCase{"null", std::nullopt, std::nullopt, std::nullopt, ""},
		ConversionCase{"[1]", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

}  // namespace
