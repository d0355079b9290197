/*
 * Checks the rectangles that a vertical list and a grid give their children, and the heights they
 * take to fit them. Boxes are created with placeholder sizes, the world is stepped so that the
 * layouts apply, and then the screen rectangles, whose y grows upwards, are compared.
 */
#include "UiFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/VerticalLayout.h"

using LayoutGroupTest = UiFixture;

TEST_F(LayoutGroupTest, LayoutsPlaceOnlyActiveChildren)
{
	Engine::RectTransform &list = Box("list", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {500, 0});
	auto &vertical = list.GetObject().AddComponent<Engine::VerticalLayout>();
	vertical.padding = {10, 10, 20, 30};
	vertical.spacing = 5;
	vertical.fitHeight = true;
	std::vector<Engine::RectTransform *> rows;
	// The width of 10 is replaced by the list's 500 less 10 of padding on each side, 480; the
	// heights are kept.
	for (float h : {100.0f, 50.0f, 70.0f})
		rows.push_back(&Box("row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, h}, &list.GetObject()));
	// The hidden middle row must take neither its 50 units nor a second spacing.
	rows[1]->GetObject().SetActive(false);
	world.Step(0.016f);
	// Rows hang from the top: 20 padding, 100, 5 spacing, 70; the list fits 20 + 175 + 30.
	ExpectRect(rows[0]->ScreenRect(), {300, 1920 - 120, 480, 100});
	ExpectRect(rows[2]->ScreenRect(), {300, 1920 - 195, 480, 70});
	EXPECT_FLOAT_EQ(list.Height(), 225);

	Engine::RectTransform &grid = Box("grid", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {340, 0});
	auto &cells = grid.GetObject().AddComponent<Engine::GridLayout>();
	cells.cellSize = {100, 80};
	cells.spacing = {20, 10};
	cells.fitHeight = true;
	std::vector<Engine::RectTransform *> items;
	for (int i = 0; i < 5; ++i)
		items.push_back(&Box("cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}, &grid.GetObject()));
	world.Step(0.016f);
	// 340 wide holds three cells of 100 with 20 between; five cells make two rows.
	EXPECT_EQ(cells.ColumnCount(), 3);
	EXPECT_FLOAT_EQ(grid.Height(), 170);
	// The first row is the upper one, at 80 + 10 = 90; the fifth cell starts its second column at
	// 100 + 20 = 120.
	ExpectRect(items[0]->ScreenRect(), {0, 90, 100, 80});
	ExpectRect(items[2]->ScreenRect(), {240, 90, 100, 80});
	ExpectRect(items[4]->ScreenRect(), {120, 0, 100, 80});
}
