#include "UiFixture.h"

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitCheck.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

std::vector<std::string> Names(const std::vector<Engine::FitCheck::Item> &items)
{
	std::vector<std::string> names;
	for (const auto &item : items)
		names.push_back(item.name);
	std::sort(names.begin(), names.end());
	return names;
}

class FitCheckTest : public UiFixture {
protected:
	Engine::Image &Control(const std::string &name, Engine::Vec2 at, Engine::Vec2 size, Engine::Object *parent = nullptr)
	{
		Engine::Image &image = Picture(name, at, size, parent);
		image.GetObject().AddComponent<Engine::Button>();
		return image;
	}
};

// On a notched phone: a control under the notch and one past the side are reported by path, and so is
// a text whose box reaches under the notch; a text too long for its box even when shrunk is reported
// as cut; a backdrop over the whole screen, a picture that takes no taps, a transparent group and what
// a scroll area hides are not looked at.
TEST_F(FitCheckTest, ReportsWhatLeavesTheScreenOrItsSafeArea)
{
	Engine::Screen &screen = world.GetScreen();
	screen.SetSize(1080, 2340);
	screen.SetSafeArea({0, 90, 1080, 2340 - 90 - 120});
	screen.SetDpi(320);
	Engine::Object &panel = Box("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800}).GetObject();
	Control("Inside", {0, 0}, {200, 100}, &panel);
	Control("UnderNotch", {0, 1140}, {140, 140});
	Control("PastTheSide", {500, 0}, {140, 140});
	Engine::Image &back = Control("Backdrop", {0, 0}, {0, 0});
	back.GetRectTransform().Stretch();
	Picture("Decoration", {0, 1150}, {300, 100});
	Engine::Object &faded = Box("Faded", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}).GetObject();
	faded.AddComponent<Engine::CanvasGroup>().alpha = 0;
	Control("Ghost", {0, 1150}, {140, 140}, &faded);

	Engine::Image &view = Picture("View", {0, -600}, {400, 200});
	view.GetObject().AddComponent<Engine::ScrollRect>();
	Control("Scrolled", {0, -400}, {200, 100}, &view.GetObject());

	Engine::RectTransform &box = Box("Note", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 60});
	auto &note = box.GetObject().AddComponent<Engine::Text>();
	note.text = "Notice";
	note.fontSize = 40;
	Engine::RectTransform &small = Box("Long", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {200, 50});
	auto &longText = small.GetObject().AddComponent<Engine::Text>();
	longText.text = "several words that wrap onto more lines than the box holds";
	longText.fontSize = 60;

	world.Step(0.016f);
	const Engine::FitCheck check = Engine::FitCheck::Of(world);
	EXPECT_EQ(Names(check.offscreenControls), (std::vector<std::string>{"PastTheSide", "UnderNotch"}));
	EXPECT_EQ(Names(check.offscreenTexts), (std::vector<std::string>{"Note"}));
	EXPECT_EQ(Names(check.overflowingTexts), (std::vector<std::string>{"Long"}));
	// Inside, UnderNotch, PastTheSide and the scroll area; the smallest side is Inside's 100 units:
	// 100 pixels, 50 points.
	EXPECT_EQ(check.controls, 4);
	EXPECT_EQ(check.smallestControl, "Panel/Inside");
	EXPECT_NEAR(check.minTapPoints, 50, 0.01f);
}

TEST_F(FitCheckTest, AllInsideReportsNothing)
{
	Control("Play", {0, -700}, {540, 190});
	world.Step(0.016f);
	const Engine::FitCheck check = Engine::FitCheck::Of(world);
	EXPECT_TRUE(check.offscreenControls.empty());
	EXPECT_TRUE(check.offscreenTexts.empty());
	EXPECT_EQ(check.controls, 1);
}

}  // namespace
