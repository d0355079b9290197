#include "engine/ui/TextLayout.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/platform/GameFont.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

TEST(TextLayout, WrapsAtSpacesWithKerningAndMeasuresLines)
{
	const auto font = GameFont();
	const float size = 50;
	// "To" kerns: the pair is narrower than its two advances.
	const auto pair = Engine::TextLayout::Lay("To", size, false, 0, *font);
	EXPECT_LT(pair.Width(), font->Advance('T', size) + font->Advance('o', size));
	EXPECT_FLOAT_EQ(pair.Glyphs()[1].left, font->Advance('T', size) + font->Kerning('T', 'o', size));

	// Wrapped to the width of "Top Top": the third word moves to the next line, starting at 0.
	const float width = Engine::TextLayout::Lay("Top Top", size, false, 0, *font).Width() + 1;
	const auto wrapped = Engine::TextLayout::Lay("Top Top Top", size, true, width, *font);
	ASSERT_EQ(wrapped.Lines(), 2);
	EXPECT_FLOAT_EQ(wrapped.Glyphs()[8].left, 0);
	EXPECT_EQ(wrapped.Glyphs()[8].line, 1);
	EXPECT_FLOAT_EQ(wrapped.LineWidth(0), width - 1);
	EXPECT_FLOAT_EQ(wrapped.Height(), 2 * font->LineHeight(size));
	// A word longer than the width breaks inside; "\n" always breaks.
	const auto word = Engine::TextLayout::Lay("WWWWWWWW", size, true, 2.5f * font->Advance('W', size), *font);
	EXPECT_EQ(word.Lines(), 4);
	EXPECT_EQ(Engine::TextLayout::Lay("a\n\nb", size, true, 1000, *font).Lines(), 3);
	EXPECT_EQ(Engine::TextLayout::Lay("", size, true, 1000, *font).Lines(), 1);
}
