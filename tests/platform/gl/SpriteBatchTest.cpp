/*
 * Builds draw lists into vertices, indices and batches without a graphics context, and checks the
 * geometry that comes out. The tests share an atlas of two plain pages and a few helpers: items go
 * into a list, Build turns the list into triangles, and the covered area and the bounds are
 * measured from those. Area and bounds are used together because neither alone shows that a shape
 * has the right size in the right place.
 */
#include "platform/gl/SpriteBatch.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/SheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Platform::Atlas;
using Platform::SpriteBatch;

// Two 100 x 100 pages: "a" and "b" fill them; "panel" is a nine-slice frame of page a.
Atlas TwoPages()
{
	// The same frame value goes in with both pages, so which page "a" and "b" belong to comes from
	// the AddPage call and not from the frame.
	Atlas atlas;
	auto page = [](const char *name) { return Atlas::Page{name, 100, 100, Platform::Pixels(100 * 100 * 4, 255)}; };
	Atlas::Frame whole{0, 0, 0, 100, 100, false, {0, 0, 0, 0}};
	Atlas::Frame panel{0, 0, 0, 40, 40, true, {10, 10, 10, 10}};
	atlas.AddPage(page("A"), {{"a", whole}, {"panel", panel}});
	atlas.AddPage(page("B"), {{"b", whole}});
	return atlas;
}

// The item stays in the list; callers set further fields through the reference, and do so before
// adding another item.
Engine::DrawItem &Add(Engine::DrawList &list, const char *sprite, Engine::Rect rect = {100, 100, 200, 100})
{
	Engine::DrawItem &item = list.Add();
	item.sprite = sprite;
	item.rect = rect;
	return item;
}

// The area the batch's triangles cover.
float Area(const SpriteBatch &batch)
{
	float area = 0;
	const auto v = batch.Vertices();
	for (const SpriteBatch::Batch &run : batch.Batches())
		for (std::uint32_t i = 0; i < run.indexCount; i += 3) {
			// Indices count from the run's baseVertex, so leaving it out would read another run's
			// vertices.
			const auto &p = v[run.baseVertex + batch.Indices()[run.firstIndex + i]];
			const auto &q = v[run.baseVertex + batch.Indices()[run.firstIndex + i + 1]];
			const auto &r = v[run.baseVertex + batch.Indices()[run.firstIndex + i + 2]];
			// Half the cross product of two edges. The absolute value makes the winding
			// irrelevant, also for flipped pictures, and overlapping triangles count twice, so an
			// overlap shows as too much area.
			area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
		}
	return area;
}

// Starts inside out, so the first vertex sets all four sides. A batch without vertices leaves it
// that way.
struct Extent {
	float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Extent Bounds(const SpriteBatch &batch)
{
	Extent e;
	for (const auto &v : batch.Vertices()) {
		e.x0 = std::min(e.x0, v.x);
		e.y0 = std::min(e.y0, v.y);
		e.x1 = std::max(e.x1, v.x);
		e.y1 = std::max(e.y1, v.y);
	}
	return e;
}

const Engine::Screen Phone;  // 1080 x 1920: nine-slice corners at their own size

}  // namespace

TEST(SpriteBatch, BatchesEndOnlyWhereTheSheetOrTheClipChanges)
{
	const Atlas atlas = TwoPages();
	const Engine::Rect clip{0, 0, 50, 50};
	struct Case {
		const char *what;
		std::vector<const char *> sprites;
		// Which items are clipped to clip.
		std::vector<bool> clipped;
		// Whether both pages are placed on one shared sheet; otherwise each page is a sheet of its
		// own.
		bool oneSheet;
		std::size_t batches;
	} cases[] = {
		{"one page with plain shapes between", {"a", "", "a", ""}, {}, false, 1},
		{"two pages on their own sheets", {"a", "b", "a"}, {}, false, 3},
		{"two pages on one sheet", {"a", "b", "a"}, {}, true, 1},
		{"a clipped run between unclipped ones", {"a", "a", "a", "a"}, {false, true, true, false}, true, 3},
	};
	for (const Case &c : cases) {
		Engine::DrawList list;
		for (std::size_t i = 0; i < c.sprites.size(); ++i) {
			Engine::DrawItem &item = Add(list, c.sprites[i]);
			// A short or empty list of flags leaves the remaining items unclipped; the size is
			// tested first so that nothing is read past its end.
			item.clipped = i < c.clipped.size() && c.clipped[i];
			item.clip = clip;
		}
		SpriteBatch batch(atlas);
		// One sheet of 200 x 100 holds both pages side by side, A from x = 0 and B from x = 100.
		if (c.oneSheet)
			batch.SetPlacements({{0, 0, 0, 200, 100}, {0, 100, 0, 200, 100}}, {0, 0, 0, 1, 1});
		batch.Build(list, Phone);
		EXPECT_EQ(batch.Batches().size(), c.batches) << c.what;
		// One quad for each item, the clipped ones too, although their box at 100, 100 lies wholly
		// outside the 50 x 50 clip. Such a clip ends a batch but leaves the geometry alone.
		EXPECT_EQ(batch.Vertices().size(), 4 * c.sprites.size()) << c.what;
	}
}

TEST(SpriteBatch, PlacedPagesMapTheirFramesOntoTheSheet)
{
	const Atlas atlas = TwoPages();
	Engine::DrawList list;
	Add(list, "b");
	SpriteBatch batch(atlas);
	// Page B covers x 100 to 200 of a sheet 200 wide, so its u must run from 0.5 to 1.
	batch.SetPlacements({{0, 0, 0, 200, 100}, {0, 100, 0, 200, 100}}, {0, 0, 0, 1, 1});
	batch.Build(list, Phone);
	for (const auto &v : batch.Vertices()) {
		EXPECT_GE(v.u, 0.5f);
		EXPECT_LE(v.u, 1.0f);
	}
}

TEST(SpriteBatch, TurnsFlipsAndFitsPictures)
{
	const Atlas atlas = TwoPages();
	Engine::DrawList list;
	Engine::DrawItem &turned = Add(list, "a", {0, 0, 200, 100});
	turned.rotation = 90;
	SpriteBatch batch(atlas);
	batch.Build(list, Phone);
	// A 200 x 100 box turned a quarter about its centre (100, 50) stands 100 wide and 200 tall.
	const Extent e = Bounds(batch);
	EXPECT_NEAR(e.x0, 50, 1e-3);
	EXPECT_NEAR(e.x1, 150, 1e-3);
	EXPECT_NEAR(e.y0, -50, 1e-3);
	EXPECT_NEAR(e.y1, 150, 1e-3);

	Engine::DrawList flipped;
	Add(flipped, "a", {0, 0, 100, 100}).flipX = true;
	// The same batch is built again: Build replaces what it held, so the checks see this list's
	// vertices alone.
	batch.Build(flipped, Phone);
	// The left edge shows the frame's right edge.
	for (const auto &v : batch.Vertices())
		EXPECT_FLOAT_EQ(v.u, v.x < 50 ? 1.0f : 0.0f);

	Engine::DrawList fitted;
	Add(fitted, "a", {0, 0, 200, 100}).preserveAspect = true;
	// A 100 x 100 picture in a 200 x 100 box is limited by the height, stays 100 wide and is
	// centred, which leaves 50 free on either side.
	batch.Build(fitted, Phone);
	const Extent f = Bounds(batch);
	EXPECT_FLOAT_EQ(f.x0, 50);
	EXPECT_FLOAT_EQ(f.x1, 150);
}

TEST(SpriteBatch, FillsShowTheirShareFromTheirOrigin)
{
	const Atlas atlas = TwoPages();
	const Engine::Rect square{0, 0, 100, 100};
	// The square has an area of 10000, so the expected area is the fill times that. For the radial
	// 0.625, the sweep of 225 degrees takes the left half, 5000, and goes 45 degrees past the top
	// to the upper right corner, adding half a quarter, 1250.
	struct Case {
		Engine::FillMethod method;
		int origin;
		float fill;
		float area;
		// Tells the origins apart: 0.3 from the left and 0.3 from the right both cover 3000.
		Extent bounds;
	} cases[] = {
		{Engine::FillMethod::Horizontal, 0, 0.3f, 3000, {0, 0, 30, 100}},
		{Engine::FillMethod::Horizontal, 1, 0.3f, 3000, {70, 0, 100, 100}},
		{Engine::FillMethod::Vertical, 0, 0.5f, 5000, {0, 0, 100, 50}},
		{Engine::FillMethod::Vertical, 1, 0.25f, 2500, {0, 75, 100, 100}},
		// Clockwise from the bottom: a quarter is the lower left, past half it covers the left and top.
		{Engine::FillMethod::Radial360, 0, 0.25f, 2500, {0, 0, 50, 50}},
		{Engine::FillMethod::Radial360, 0, 0.625f, 6250, {0, 0, 100, 100}},
		{Engine::FillMethod::Radial360, 2, 0.5f, 5000, {50, 0, 100, 100}},
		{Engine::FillMethod::Radial360, 0, 1.0f, 10000, {0, 0, 100, 100}},
	};
	for (const Case &c : cases) {
		// Pictures and plain shapes must be cut alike.
		for (const char *sprite : {"a", ""}) {
			Engine::DrawList list;
			Engine::DrawItem &item = Add(list, sprite, square);
			item.filled = true;
			item.fill = c.fill;
			item.fillMethod = c.method;
			item.fillOrigin = c.origin;
			SpriteBatch batch(atlas);
			batch.Build(list, Phone);
			const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) + " fill " + std::to_string(c.fill) +
				" sprite '" + sprite + "'";
			EXPECT_NEAR(Area(batch), c.area, 1) << what;
			const Extent e = Bounds(batch);
			EXPECT_NEAR(e.x0, c.bounds.x0, 1e-2) << what;
			EXPECT_NEAR(e.y0, c.bounds.y0, 1e-2) << what;
			EXPECT_NEAR(e.x1, c.bounds.x1, 1e-2) << what;
			EXPECT_NEAR(e.y1, c.bounds.y1, 1e-2) << what;
		}
	}
	Engine::DrawList empty;
	Engine::DrawItem &none = Add(empty, "a", square);
	none.filled = true;
	// Nothing to show means no vertices at all, not triangles without area.
	none.fill = 0;
	SpriteBatch batch(atlas);
	batch.Build(empty, Phone);
	EXPECT_TRUE(batch.Vertices().empty());
}

TEST(SpriteBatch, NineSliceKeepsCornersAndShrinksThemInSmallBoxes)
{
	const Atlas atlas = TwoPages();
	SpriteBatch batch(atlas);
	struct Case {
		Engine::Rect rect;
		// The corner's drawn width. The border is 10 on either side, so a box 10 wide has room for
		// half of the 20 and its corners shrink to 5; the height of 200 leaves them 10 tall.
		float corner;
		// A box no wider than its corners has no middle column.
		std::size_t vertices;
	} cases[] = {{{0, 0, 300, 200}, 10, 36}, {{0, 0, 10, 200}, 5, 24}};
	for (const Case &c : cases) {
		Engine::DrawList list;
		Add(list, "panel", c.rect);
		batch.Build(list, Phone);
		// Three by three cells give 9 * 4 = 36 vertices; without the middle column two by three
		// give 24.
		ASSERT_EQ(batch.Vertices().size(), c.vertices);
		EXPECT_NEAR(Area(batch), c.rect.width * c.rect.height, 1e-2);
		// The lower left cell is the corner, square at its drawn size.
		const auto &cell = batch.Vertices();
		// Vertices 0 and 2 are opposite corners of the first quad, so this relies on the lower
		// left cell being written first.
		EXPECT_NEAR(cell[2].x - cell[0].x, c.corner, 1e-3);
		EXPECT_NEAR(cell[2].y - cell[0].y, 10, 1e-3);
	}
}

TEST(SpriteBatch, SpritesWithoutArtDrawAsShapesAndInvisibleItemsNotAtAll)
{
	Atlas atlas = TwoPages();
	atlas.AddShapes();
	SpriteBatch batch(atlas);
	Engine::DrawList list;
	Add(list, "no such sprite").kind = Engine::DrawKind::Sprite;  // a disc: one quad
	Add(list, "no such picture");  // a rounded panel: nine quads
	Add(list, "");  // a plain rectangle: one quad
	Add(list, "a").color.a = 0;
	Engine::DrawItem &cut = Add(list, "a");
	cut.clipped = true;
	// A clip without area hides the item completely, so it adds neither vertices nor a batch.
	cut.clip = {0, 0, 0, 0};
	batch.Build(list, Phone);
	EXPECT_EQ(batch.Vertices().size(), 4u + 36u + 4u);
	// All of it samples the shapes page's sheet: still one batch.
	EXPECT_EQ(batch.Batches().size(), 1u);
	// With no placements set, a page's sheet has the page's own number, so the two can be
	// compared.
	EXPECT_EQ(batch.Batches()[0].sheet, atlas.Disc()->page);
}
