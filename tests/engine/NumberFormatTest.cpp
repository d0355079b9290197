/*
 * Checks that a world's number format puts the chosen decimal separator into general-form text.
 */
#include "engine/NumberFormat.h"

#include "engine/World.h"

#include <gtest/gtest.h>

TEST(NumberFormat, TheGeneralFormTakesTheDevicesDecimalSeparator)
{
	Engine::World world;
	Engine::NumberFormat &format = Engine::NumberFormat::Of(world);
	EXPECT_EQ(format.General(1234.5f), "1234.5");
	format.SetDecimalSeparator(",");
	// 500 has no fraction and so no separator to replace; 12345678 is rounded to seven digits and
	// takes the comma in its mantissa.
	const struct {
		float value;
		const char *text;
	} cases[] = {{1234.5f, "1234,5"}, {500, "500"}, {-0.25f, "-0,25"}, {12345678, "1,234568E+07"}};
	for (const auto &c : cases)
		EXPECT_EQ(format.General(c.value), c.text) << c.text;
	format.SetDecimalSeparator("");
	EXPECT_EQ(format.General(1234.5f), "1234.5");
}
