/*
 * Tests the rating prompt in the lobby together with the rules for opening addresses, which its
 * store answer also relies on. The fixture fixes the time and makes the prompt eligible, LobbyAsks
 * loads the lobby and waits, and an answer called on the window leaves its traces in the saved
 * values and in the list of opened addresses. The link tests read that same list, plus the log, to
 * tell an opened address from a refused one.
 */
#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"
#include "shell/RateAppWindow.h"
#include "shell/RateManager.h"
#include "ui/Hyperlinks.h"
#include "ui/SceneLoader.h"

#include <functional>

namespace {

// Lets a time be written as a day number plus the seconds into that day.
constexpr std::int64_t Day = 86400 * Engine::Clock::TicksPerSecond;

class RatePromptTest : public GameTest::ShellWorld {
protected:
	RatePromptTest()
	{
		// Day 738000 at 10:00 leaves 14 hours until midnight, which the next-day test counts on.
		world.GetClock().SetFixed(Engine::LocalDateTime{738000 * Day + 10 * 3600 * Engine::Clock::TicksPerSecond, 60});
		Data().charactersUnlocked = 1;
		Data().isRateManagerActive = true;
	}
	Game::RateAppWindow *Question() { return world.FindObjectOfType<Game::RateAppWindow>(); }
	// Starts the lobby and waits past the prompt's delay; whether it asked.
	bool LobbyAsks()
	{
		LoadLobby();
		Run(2.1);
		return Question() != nullptr;
	}
	const std::vector<std::string> &Opened() { return Engine::AddressOpener::Of(world).Opened(); }
};

TEST_F(RatePromptTest, TheThreeAnswers)
{
	struct Case {
		std::function<void(Game::RateAppWindow &)> answer;
		bool stop;
		bool offeredToday;
		bool opensStore;
	};
	const Case cases[] = {
		{[](Game::RateAppWindow &w) { w.ProceedToStore(); }, true, false, true},
		{[](Game::RateAppWindow &w) { w.RemindLater(); }, false, true, false},
		{[](Game::RateAppWindow &w) { w.RemindNever(); }, true, false, false},
		{[](Game::RateAppWindow &w) { w.ClosePanel(); }, false, false, false},
	};
	for (const Case &c : cases) {
		// Each case must start with no saved answer, or the one before it would decide whether the
		// lobby asks.
		Game::SaveManagerSafe::Remove(Game::RateManager::StopOfferingKey);
		Game::SaveManagerSafe::Remove(Game::RateManager::OfferedAtKey);
		const std::size_t opened = Opened().size();
		ASSERT_TRUE(LobbyAsks());
		c.answer(*Question());
		Run(0.1);
		EXPECT_EQ(Question(), nullptr);
		EXPECT_EQ(Game::SaveManagerSafe::GetValue<bool>(Game::RateManager::StopOfferingKey, false), c.stop);
		const auto offered = Game::SaveManagerSafe::GetValue<Engine::LocalDateTime>(Game::RateManager::OfferedAtKey, {});
		// When no offer is stored, the fallback {} is read back and must not equal today.
		EXPECT_EQ(offered.ticks == Game::RateAppWindow::Today().ticks, c.offeredToday);
		EXPECT_EQ(Opened().size(), opened + (c.opensStore ? 1 : 0));
		if (c.opensStore) {
			EXPECT_EQ(Opened().back(), Game::LinkOpener::Get().storeLink);
		}
		// Dismissed without an answer, the question comes back at the next lobby start.
		EXPECT_EQ(LobbyAsks(), !c.stop && !c.offeredToday);
	}
}

TEST_F(RatePromptTest, RemindLaterAsksAgainOnTheNextDayOnly)
{
	ASSERT_TRUE(LobbyAsks());
	Question()->RemindLater();
	EXPECT_FALSE(LobbyAsks());
	// 10:00 plus 13 hours is 23:00, still the day of the reminder; the next two hours cross
	// midnight.
	world.GetClock().Advance(13 * 3600);
	EXPECT_FALSE(LobbyAsks());
	world.GetClock().Advance(2 * 3600);
	EXPECT_TRUE(LobbyAsks());
}

TEST_F(RatePromptTest, NoCharacterBeyondTheFirstNeverAsks)
{
	// The prompt stays active here, so the character count alone holds the question back.
	Data().charactersUnlocked = 0;
	EXPECT_FALSE(LobbyAsks());
}

TEST_F(RatePromptTest, PlayIsHeldOnlyUntilTheQuestionOpens)
{
	Game::LobbyController &lobby = LoadLobby();
	// At 1.6 seconds the question is announced but not open, and Play must start no load. At 2.1
	// seconds it is open and Play goes through.
	Run(1.6);
	EXPECT_TRUE(lobby.rateAppRequestIncoming);
	lobby.Play();
	EXPECT_FALSE(Game::SceneLoader::IsLoading());
	Run(0.5);
	ASSERT_NE(Question(), nullptr);
	lobby.Play();
	EXPECT_TRUE(Game::SceneLoader::IsLoading());
}

TEST_F(RatePromptTest, LinksOpenOnlyWebAddressesTheStoresSchemeAndTheGamesOwnPages)
{
	struct Case {
		std::string address;
		bool opens;
	};
	// The near misses mark the borders: https:evil lacks the slashes, about.htm has another
	// extension, and ../privacy.html and Pages/about.html carry a path, while about.html#rate
	// passes with its plain fragment.
	const Case cases[] = {{"https://orbit-runners.example/privacy", true}, {"http://example.org", true}, {Game::LinkOpener::Get().storeLink, true},
		{"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://a.example/ ; rm -rf ~", false}, {"https:evil", false},
		{"$(reboot)", false}, {"", false}, {"intent://x#Intent;end", false}, {"https://ok.example/\nnext", false}, {"privacy.html", true},
		{"about.html#rate", true}, {"../privacy.html", false}, {"Pages/about.html", false}, {"about.htm", false}, {".html", false},
		{"about.html#a&b", false}};
	for (const Case &c : cases) {
		const std::size_t before = Opened().size();
		EXPECT_EQ(Game::LinkOpener::Open(c.address), c.opens) << c.address;
		EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.address;
	}
	// One log line for each of the 13 entries marked false.
	EXPECT_EQ(Logged("Refused to open the address"), 13);
}

TEST_F(RatePromptTest, AClickOnATextLinkOpensItsAddress)
{
	LoadLobby();
	Engine::Object &holder = world.CreateObject("Credits", Find("SafeArea"));
	Engine::RectTransform::Of(holder).sizeDelta = {1000, 100};
	auto &text = holder.AddComponent<Engine::Text>();
	text.fontSize = 40;
	text.alignment = Engine::TextAlignment::UpperLeft;
	text.text = R"(<link="https://orbit-runners.example/">site</link> and <link="file:///x">x</link>)";
	auto &links = holder.AddComponent<Game::Hyperlinks>();
	const Engine::Rect area = Engine::RectTransform::Of(holder).ScreenRect();
	Engine::PointerEvent click;
	// Width of one character on screen: the font size times the advance, scaled by how wide the
	// 1000-unit holder really is.
	const float glyph = 40 * Engine::FixedTextMetrics::NarrowAdvance * area.width / 1000;
	// The visible text is "site and x", so two glyphs in lies within "site", which covers 0 to 4.
	click.position = {area.x + 2 * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	ASSERT_EQ(Opened().size(), 1u);
	EXPECT_EQ(Opened().back(), "https://orbit-runners.example/");
	// 6.5 glyphs in is the "n" of the plain "and", which belongs to no link.
	click.position = {area.x + 6.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	// 9.5 glyphs in is the middle of "x", whose file address is refused.
	click.position = {area.x + 9.5f * glyph, area.y + area.height - 10};
	links.OnPointerClick(click);
	EXPECT_EQ(Opened().size(), 1u);
	// The click on plain text logs nothing, so the single refusal comes from the second link.
	EXPECT_EQ(Logged("Refused to open the address"), 1);
}

}  // namespace
