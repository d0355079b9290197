/*
 * Parses link tags out of a rich text and maps screen points back to the link drawn there, or to
 * -1 where there is none. The same text is then queried after changes of width, alignment and rich
 * text, with no frame stepped between, so the answers have to follow the current settings.
 */
#include "UiFixture.h"

#include "engine/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using TextLinkTest = UiFixture;

TEST_F(TextLinkTest, LinksAreFoundUnderThePoint)
{
	// Pinned to the screen's top left corner at scale 1, so a screen x equals the offset into an
	// upper-left line.
	Engine::RectTransform &box = Box("Links", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 200});
	auto &text = box.GetObject().AddComponent<Engine::Text>();
	text.fontSize = 20;
	// Advances of 11 units: "Read our " covers 0..99, "terms" 99..154, " and " to 209, "privacy" 209..286.
	text.text = "Read our <link=\"https://example.test/terms\">terms</link> and <link='privacy'><b>privacy</b></link>";
	EXPECT_EQ(text.DisplayText(), "Read our terms and privacy");
	ASSERT_EQ(text.Links().size(), 2u);
	EXPECT_EQ(text.Links()[0].text, "terms");
	EXPECT_EQ(text.Links()[1].id, "privacy");

	const float top = 1920;
	struct Case {
		float x, y;
		int link;
	};
	// The points 23 and 30 below the top bracket the first line's lower edge: the former still
	// hits "terms", the latter misses "privacy".
	for (const Case &c : {Case{120, top - 10, 0}, Case{100, top - 23, 0}, Case{50, top - 10, -1}, Case{180, top - 10, -1}, Case{250, top - 10, 1},
			 Case{250, top - 30, -1}, Case{1200, top - 10, -1}}) {
		SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
		EXPECT_EQ(text.LinkIndexAt({c.x, c.y}), c.link);
	}
	EXPECT_EQ(text.LinkAt({120, top - 10}), "https://example.test/terms");

	// Narrow enough that "privacy" wraps to the start of the second line.
	box.sizeDelta = {250, 200};
	// The unwrapped line would end at 286, past the width of 250, so "privacy" moves down and
	// covers 0..77 there.
	EXPECT_EQ(text.LinkIndexAt({250, top - 10}), -1);
	EXPECT_EQ(text.LinkIndexAt({40, top - 30}), 1);
	text.alignment = Engine::TextAlignment::UpperRight;
	EXPECT_EQ(text.LinkIndexAt({40, top - 30}), -1);
	// Right-aligned, the 77-unit word covers 250 - 77 = 173 to 250, so 210 hits and 40 misses.
	EXPECT_EQ(text.LinkIndexAt({210, top - 30}), 1);
	// Without rich text the tags are plain text and there are no links.
	text.richText = false;
	EXPECT_TRUE(text.Links().empty());
	EXPECT_EQ(text.LinkIndexAt({120, top - 10}), -1);
}
