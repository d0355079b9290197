// Every screen a player meets, on phones from 9:21 to 3:4 with and without a notch, in the languages
// with the longest words: every control and every text lies whole on the screen and inside its safe
// area, and on a 375-point-wide phone every control is at least 44 points on each side.
#include "tests/game/GameWorld.h"
#include "tests/platform/GameFont.h"

#include "app/ScreenTour.h"
#include "engine/render/Screen.h"
#include "engine/ui/FitCheck.h"
#include "platform/headless/HeadlessDriver.h"
#include "services/LocalizationSystem.h"
#include "shell/Install.h"
#include "shell/LobbyScene.h"

#include <ostream>
#include <sstream>

namespace {

using Language = Game::LocalizationSystem::Language;

struct Phone {
	const char *name;
	// The screen in pixels, its density and the notch and home bar in pixels.
	int width, height;
	float dpi;
	float top = 0, bottom = 0;
	Language language = Language::English;
	// The smallest control a finger must be able to hit, in points (0: not checked).
	float minTap = 0;
};

void PrintTo(const Phone &phone, std::ostream *out)
{
	*out << phone.name;
}

std::string Names(const std::vector<Engine::FitCheck::Item> &items)
{
	std::ostringstream out;
	for (const auto &item : items)
		out << " " << item.name << " [" << item.screen.x << ", " << item.screen.y << ", " << item.screen.width << " x " << item.screen.height << "]";
	return out.str();
}

class PhoneFit : public ::testing::TestWithParam<Phone> {};

TEST_P(PhoneFit, EveryScreenFits)
{
	const Phone &phone = GetParam();
	GameTest::TempFolder data;
	const auto world = GameTest::GameWorld::Make(data.path, 7, {}, &Game::Install);
	Engine::Screen &screen = world->GetScreen();
	screen.SetSize(phone.width, phone.height);
	screen.SetDpi(phone.dpi);
	if (phone.top > 0 || phone.bottom > 0)
		screen.SetSafeArea({0, phone.bottom, static_cast<float>(phone.width), phone.height - phone.top - phone.bottom});
	world->SetTextMetrics(GameFont());
	Game::LocalizationSystem::SetLanguage(phone.language);
	Platform::HeadlessDriver driver(*world);
	world->Scenes().Load(Game::LobbyScene::sceneName);

	App::ScreenTour tour(*world);
	int stops = 0;
	for (int frame = 0; frame < 60 * 1200 && !tour.Done(); ++frame) {
		driver.Step();
		tour.Tick();
		if (!tour.Ready())
			continue;
		++stops;
		SCOPED_TRACE(tour.Stop());
		EXPECT_FALSE(tour.Missed());
		const Engine::FitCheck check = Engine::FitCheck::Of(*world);
		EXPECT_TRUE(check.offscreenControls.empty()) << "controls off the screen or its safe area:" << Names(check.offscreenControls);
		EXPECT_TRUE(check.offscreenTexts.empty()) << "texts off the screen or its safe area:" << Names(check.offscreenTexts);
		EXPECT_TRUE(check.overflowingTexts.empty()) << "texts past their boxes:" << Names(check.overflowingTexts);
		if (phone.minTap > 0 && check.controls > 0) {
			EXPECT_GE(check.minTapPoints, phone.minTap) << check.smallestControl;
		}
		tour.Next();
	}
	EXPECT_TRUE(tour.Done());
	EXPECT_GE(stops, 20);
}

// 375 x 667 points at 2 pixels a point (9:16), 390 x 844 at 3 with a notch of 47 and a home bar of
// 34 points, 412 x 915 at 2.625, 9:21 at 2.625, and 768 x 1024 at 2 (3:4).
INSTANTIATE_TEST_SUITE_P(Phones, PhoneFit,
	::testing::Values(Phone{"small", 750, 1334, 320, 0, 0, Language::English, 44}, Phone{"notched", 1170, 2532, 480, 141, 102}, Phone{"tall", 1082, 2402, 420},
		Phone{"narrowest", 1080, 2520, 420, 110, 60}, Phone{"tablet", 1536, 2048, 320}, Phone{"smallRussian", 750, 1334, 320, 0, 0, Language::Russian, 44},
		Phone{"smallFrench", 750, 1334, 320, 0, 0, Language::French, 44}, Phone{"smallPortuguese", 750, 1334, 320, 0, 0, Language::Portuguese, 44},
		Phone{"smallJapanese", 750, 1334, 320, 0, 0, Language::Japanese, 44}, Phone{"notchedGerman", 1170, 2532, 480, 141, 102, Language::German},
		Phone{"tallKorean", 1082, 2402, 420, 0, 0, Language::Korean}, Phone{"narrowestRussian", 1080, 2520, 420, 110, 60, Language::Russian},
		Phone{"tabletFrench", 1536, 2048, 320, 0, 0, Language::French}),
	[](const auto &info) { return std::string(info.param.name); });

}  // namespace
