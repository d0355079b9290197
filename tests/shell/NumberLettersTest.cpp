/*
 * Checks a table of numbers against their abbreviated texts.
 */
#include "shell/NumberLetters.h"

#include <gtest/gtest.h>

TEST(NumberLetters, AbbreviatesByThousandsRoundingHalvesToEven)
{
	struct Case {
		float value;
		const char *text;
	};
	// Halves go to the even neighbour: 2500 is 2.5 thousands and gives 2k, 3500 gives 4k. Exactly
	// 1000 stays unabbreviated.
	for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1000"}, Case{1000.5f, "1k"}, Case{1500, "2k"}, Case{2500, "2k"}, Case{3500, "4k"},
			 Case{999999, "1000k"}, Case{123456, "123k"}, Case{100000000, "100m"}, Case{2.5e12f, "2t"}})
		EXPECT_EQ(Game::NumberLetters::GetLetters(c.value), c.text) << c.value;
}
