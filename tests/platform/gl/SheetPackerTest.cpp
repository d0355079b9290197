#include "platform/gl/SheetPacker.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/SpriteBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

TEST(SheetPacker, PacksWithoutOverlapAndOpensSheetsOnlyWhenFull)
{
	Platform::SheetPacker packer(256);
	struct Box {
		int w, h;
		Platform::SpriteBatch::Placement at;
	};
	std::vector<Box> boxes{{128, 128, {}}, {128, 100, {}}, {64, 64, {}}, {64, 64, {}}, {256, 100, {}}, {300, 20, {}}, {200, 200, {}}};
	for (Box &b : boxes)
		b.at = packer.Add(b.w, b.h);
	for (std::size_t i = 0; i < boxes.size(); ++i) {
		const Box &a = boxes[i];
		EXPECT_LE(a.at.x + a.w, a.at.sheetWidth);
		EXPECT_LE(a.at.y + a.h, a.at.sheetHeight);
		for (std::size_t j = i + 1; j < boxes.size(); ++j) {
			const Box &b = boxes[j];
			const bool apart = a.at.sheet != b.at.sheet || a.at.x + a.w <= b.at.x || b.at.x + b.w <= a.at.x || a.at.y + a.h <= b.at.y || b.at.y + b.h <= a.at.y;
			EXPECT_TRUE(apart) << i << " and " << j << " overlap";
		}
	}
	// The first four share a sheet, the next opens one, the one wider than a sheet gets its own size,
	// and the last fits on none of the open ones.
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(boxes[static_cast<std::size_t>(i)].at.sheet, 0);
	EXPECT_EQ(boxes[4].at.sheet, 1);
	EXPECT_EQ(boxes[5].at.sheetWidth, 300);
	EXPECT_EQ(packer.Sheets().size(), 4u);
	Platform::SpriteBatch::Placement spot;
	EXPECT_FALSE(packer.TryAdd(256, 256, spot));
	ASSERT_TRUE(packer.TryAdd(100, 100, spot)) << "the room left on the first sheet";
	EXPECT_EQ(spot.sheet, 0);
	EXPECT_EQ(spot.y, 128);
}
