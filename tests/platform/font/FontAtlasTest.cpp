#include "platform/font/FontAtlas.h"
#include "tests/platform/GameFont.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// How much ink a glyph's rectangle holds.
int Ink(const Platform::FontAtlas &atlas, const Platform::FontAtlas::Glyph &g)
{
	int sum = 0;
	for (int y = g.y; y < g.y + g.height; ++y)
		for (int x = g.x; x < g.x + g.width; ++x)
			sum += atlas.Pixels()[static_cast<std::size_t>(y * atlas.Width() + x)];
	return sum;
}

}  // namespace

TEST(FontAtlas, RasterisesGlyphsOnceOnFirstUse)
{
	Platform::FontAtlas atlas(GameFont());
	EXPECT_TRUE(atlas.Dirty());
	atlas.MarkUploaded();
	const Platform::FontAtlas::Glyph *a = atlas.Find(U'情', 48);
	ASSERT_NE(a, nullptr);
	EXPECT_GT(a->width, 30);
	EXPECT_GT(a->height, 30);
	// Above the baseline (y down), starting near the pen.
	EXPECT_LT(a->offsetY, -30);
	EXPECT_GT(Ink(atlas, *a), 255 * a->width * a->height / 8);
	EXPECT_TRUE(atlas.Dirty());
	EXPECT_LE(atlas.DirtyTop(), a->y);
	EXPECT_GE(atlas.DirtyBottom(), a->y + a->height);

	atlas.MarkUploaded();
	EXPECT_EQ(atlas.Find(U'情', 48), a);
	EXPECT_FALSE(atlas.Dirty());
	// A space takes no room but is known; other sizes and characters get rectangles of their own.
	const auto *space = atlas.Find(' ', 48);
	ASSERT_NE(space, nullptr);
	EXPECT_EQ(space->width * space->height, 0);
	const auto *b = atlas.Find(U'情', 20);
	const auto *c = atlas.Find('A', 48);
	for (const auto *g : {b, c}) {
		ASSERT_NE(g, nullptr);
		const bool apart = g->x >= a->x + a->width || g->x + g->width <= a->x || g->y >= a->y + a->height || g->y + g->height <= a->y;
		EXPECT_TRUE(apart);
	}
	EXPECT_TRUE(atlas.Prepare("Коллекция 컬렉션", 30));
}

TEST(FontAtlas, NearbySizesShareRasterSizes)
{
	struct Case {
		float asked;
		float raster;
	};
	for (const Case c : {Case{0, 4}, Case{-5, 4}, Case{12.4f, 12}, Case{31.6f, 32}, Case{45, 46}, Case{1e9f, 512}}) {
		SCOPED_TRACE(c.asked);
		EXPECT_FLOAT_EQ(Platform::FontAtlas::RasterSize(c.asked), c.raster);
	}
	// Large sizes: within 3 percent of what is asked, and a tween over 15 sizes reuses a handful.
	std::set<float> used;
	for (float size = 100; size <= 115; size += 0.25f) {
		const float raster = Platform::FontAtlas::RasterSize(size);
		EXPECT_NEAR(raster / size, 1, 0.031);
		used.insert(raster);
	}
	EXPECT_LE(used.size(), 4u);
}

TEST(FontAtlas, GrowsKeepingGlyphsThenClearsWhenFull)
{
	Platform::FontAtlas atlas(GameFont(), 64, 128);
	const auto *first = atlas.Find('A', 20);
	ASSERT_NE(first, nullptr);
	const Platform::FontAtlas::Glyph kept = *first;
	const int ink = Ink(atlas, kept);
	atlas.MarkUploaded();

	// More glyphs than 64 x 64 holds: the page grows, and the first glyph stays where it was.
	ASSERT_TRUE(atlas.Prepare("BCDEFGHIJKLMNOPQ", 20));
	EXPECT_GT(atlas.Width() * atlas.Height(), 64 * 64);
	EXPECT_TRUE(atlas.Resized());
	EXPECT_EQ(atlas.Find('A', 20)->x, kept.x);
	EXPECT_EQ(Ink(atlas, kept), ink);
	EXPECT_EQ(atlas.Generation(), 0u);

	// Past the largest page it is cleared and refilled with what is asked for next.
	const char32_t *many = U"情報コレクション設定音楽効果言語日本語한국어컬렉션정보설정";
	bool cleared = false;
	for (int size = 30; size < 40 && !cleared; ++size)
		for (const char32_t *p = many; *p && !cleared; ++p) {
			ASSERT_NE(atlas.Find(*p, static_cast<float>(size)), nullptr);
			cleared = atlas.Generation() > 0;
		}
	EXPECT_TRUE(cleared);
	EXPECT_EQ(atlas.Width(), 128);
	EXPECT_EQ(atlas.Height(), 128);
	EXPECT_TRUE(atlas.Prepare("A", 20));
	EXPECT_FALSE(atlas.Prepare(std::string(60, 'x') + "情報コレクション設定音楽効果", 36));

	// A glyph larger than the largest page cannot be placed.
	EXPECT_EQ(atlas.Find(U'情', 400), nullptr);
}
