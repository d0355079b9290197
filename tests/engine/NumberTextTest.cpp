/*
 * Runs tables of numbers through the rounding and number-to-text functions and compares the exact
 * results. The shortest forms are also parsed back, to show that the text loses nothing of the
 * value.
 */
#include "engine/NumberText.h"

#include <gtest/gtest.h>

using namespace Engine::NumberText;

TEST(NumberText, RoundingKeepsHalvesToEvenApartFromRoundingUp)
{
	// Half-even sends 2.5 down to 2 but 3.5 up to 4. Rounding up goes towards positive infinity,
	// so 0.1 becomes 1 and -2.5 becomes -2.
	const struct {
		double value;
		int halfEven, up;
	} cases[] = {{2.5, 2, 3}, {3.5, 4, 4}, {-2.5, -2, -2}, {0.1, 0, 1}, {0, 0, 0}, {7.0, 7, 7}};
	for (const auto &c : cases) {
		EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
		EXPECT_EQ(RoundUp(c.value), c.up) << c.value;
	}
}

TEST(NumberText, GeneralFormUsesSevenDigitsAndExponentsFromE7)
{
	// 12345678 has eight digits, so it is rounded to seven and takes an exponent; 1234567 just
	// fits and stays plain.
	const struct {
		float value;
		const char *text;
	} cases[] = {{12345678.0f, "1.234568E+07"}, {1234567.0f, "1234567"}, {0.05f, "0.05"}, {17.5f, "17.5"}, {0.0f, "0"}, {-3.25f, "-3.25"}, {0.000001f, "1E-06"},
		{0.00001f, "0.00001"}, {2.0f / 3.0f, "0.6666667"}, {10.0f, "10"}};
	for (const auto &c : cases)
		EXPECT_EQ(General(c.value), c.text) << c.text;
}

TEST(NumberText, ShortestFloatReadsBackAndMarksWholeNumbers)
{
	const struct {
		float value;
		const char *text;
	} cases[] = {{17.5f, "17.5"}, {0.05f, "0.05"}, {1500.0f, "1500.0"}, {0.0f, "0.0"}, {-2.0f, "-2.0"}, {0.1f, "0.1"}, {3.4028235e38f, "3.4028235E+38"},
		{1e-7f, "1.0E-07"}, {16777216.0f, "16777216.0"}};
	for (const auto &c : cases) {
		EXPECT_EQ(ShortestFloat(c.value), c.text) << c.text;
		EXPECT_EQ(std::strtof(ShortestFloat(c.value).c_str(), nullptr), c.value) << c.text;
	}
}

TEST(NumberText, ShortestDoubleReadsBackInTheGeneralForm)
{
	// 100 has one significant digit and comes out as 1E+02, while 123456 needs all six and stays
	// plain.
	const struct {
		double value;
		const char *text;
	} cases[] = {{0.1, "0.1"}, {2.5, "2.5"}, {-0.0, "-0"}, {0.0, "0"}, {100.0, "1E+02"}, {123456.0, "123456"}, {1e21, "1E+21"}, {0.0001, "0.0001"}, {1e-5, "1E-05"},
		{1.0 / 3, "0.3333333333333333"}, {-1234.5678, "-1234.5678"}, {5e-324, "5E-324"}, {1.7976931348623157e308, "1.7976931348623157E+308"}, {0.3, "0.3"}};
	for (const auto &c : cases) {
		EXPECT_EQ(ShortestDouble(c.value), c.text) << c.text;
		// Negative zero equals zero here, so only the text check above tells the two apart.
		EXPECT_EQ(std::strtod(ShortestDouble(c.value).c_str(), nullptr), c.value) << c.text;
	}
}
