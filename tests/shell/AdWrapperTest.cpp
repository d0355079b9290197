// Rewarded videos: the manager over the ad service, the wrapper's rewards and notices, the stand-in
// service's four behaviours and its screen, and the collection's video button.
#include "tests/shell/ShellWorld.h"

#include "content/Economy.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/AdWrapper.h"
#include "progression/CharacterInfoWindow.h"
#include "services/AdNetworkManager.h"
#include "services/ads/AdVideoScreen.h"
#include "services/ads/LocalAdService.h"
#include "services/analytics/LocalEventAnalytics.h"
#include "ui/PopUpNotifyWindow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Game::AdNetworkManager;
using Game::LocalAdService;

// An ad service whose answers the test gives by hand.
class ScriptedAds : public Game::AdService {
public:
	bool available = true;
	bool capped = false;
	bool paused = false;
	std::vector<std::string> shown;
	// Holds the callbacks handed to the service, through which a test plays the part of the ad
	// network.
	Events events;

	void ValidateIntegration() override {}
	void Init(const std::string &) override {}
	void SetEvents(Events e) override { events = std::move(e); }
	bool IsRewardedVideoAvailable() override { return available; }
	bool IsRewardedVideoPlacementCapped(const std::string &) override { return capped; }
	// Only notes the placement. The show stays open until the test answers it with a reward or a
	// failure.
	void ShowRewardedVideo(const std::string &placement) override { shown.push_back(placement); }
	void ClearRewardedVideoServerParameters() override {}
	void OnApplicationPause(bool p) override { paused = p; }
	// Reports a reward of 200 coins, but the tests expect the economy's own amount for a video,
	// whatever is passed here.
	void Reward(const std::string &placement) { events.rewarded(placement, "coins", 200); }
};

// Runs the global ad manager with the wrapper in the fixture's world. A test puts in a service,
// asks for a video and then looks at the coins, the notice, the log and the analytics file.
class AdWrapperTest : public GameTest::ShellWorld {
protected:
	AdNetworkManager &manager = AdNetworkManager::Instance();
	Game::AdWrapper &wrapper = Game::AdWrapper::Ensure(world);
	// Counts how often the wrapper's coin event was raised, to tell one payment from two.
	int raised = 0;

	void SetUp() override
	{
		world.Step(Frame);
		wrapper.AddSkinCoins.AddListener([this] { ++raised; });
	}
	ScriptedAds &Script()
	{
		auto ads = std::make_unique<ScriptedAds>();
		// The reference is taken before the pointer is moved. The manager then owns the service,
		// so a test must not use the reference once it has put in another.
		ScriptedAds &kept = *ads;
		manager.SetService(std::move(ads));
		return kept;
	}
	void Ask() { manager.ShowRewardVideoWithPlacement(AdNetworkManager::SkinCoinsPlacement); }
	int Coins() { return Data().CurrentCoins(); }
	// What one watched video pays.
	int VideoCoins() { return Game::Economy::Of(world).coinsForViewingAds; }
	// The placements of the watched-ad events at the second service.
	std::vector<std::string> Watched()
	{
		// Read from the file on each call, so the result covers all events so far; it is empty if
		// there is no file. The placement is the second parameter of the event.
		std::vector<std::string> placements;
		std::ifstream in(folder.path / Game::LocalEventAnalytics::FileName);
		for (std::string line; std::getline(in, line);)
			if (const auto event = nlohmann::json::parse(line); event["name"] == "watched_ad")
				placements.push_back(event["parameters"][1]["value"]);
		return placements;
	}
	// Null when no notice is open, which the tests use to check that nothing was shown.
	Game::PopUpNotifyWindow *Notice() { return world.FindObjectOfType<Game::PopUpNotifyWindow>(); }
};

TEST_F(AdWrapperTest, AVideoWatchedToTheEndPaysOnceEvenWhenItsRewardComesTwice)
{
	ScriptedAds &ads = Script();
	Ask();
	ASSERT_EQ(ads.shown, std::vector<std::string>{"add_skin_coins"});
	// The first reward settles the show that was asked for, so the second finds nothing left to
	// pay.
	ads.Reward("add_skin_coins");
	ads.Reward("add_skin_coins");
	EXPECT_EQ(Coins(), VideoCoins());
	EXPECT_EQ(raised, 1);
	EXPECT_EQ(Watched(), std::vector<std::string>{"add_skin_coins"});
	// A reward no show asked for pays nothing either.
	ads.Reward("add_skin_coins");
	EXPECT_EQ(Coins(), VideoCoins());
}

TEST_F(AdWrapperTest, WithoutAVideoTheNoticeSaysWhyAndNothingIsPaid)
{
	const struct {
		bool available, capped;
		std::string message;
	} cases[] = {
		{false, false, "Rewarded Video is not available now.\nTry later."},
		{true, true, "RewardedVideoPlacement: add_skin_coins is Capped. Try later."},
	};
	for (const auto &c : cases) {
		ScriptedAds &ads = Script();
		// In the capped row a video is available, so the cap alone must stop the show.
		ads.available = c.available;
		ads.capped = c.capped;
		Ask();
		EXPECT_TRUE(ads.shown.empty());
		Game::PopUpNotifyWindow *notice = Notice();
		ASSERT_NE(notice, nullptr);
		EXPECT_EQ(notice->notifyLabel->text, c.message);
		// Closed and stepped before the next row, so that Notice() there does not find this row's
		// window.
		notice->Close();
		world.Step(Frame);
	}
	EXPECT_EQ(Coins(), 0);
	EXPECT_EQ(raised, 0);
}

TEST_F(AdWrapperTest, AFailedShowPaysNothingAndTheNextVideoStillPays)
{
	ScriptedAds &ads = Script();
	Ask();
	// The failure ends the pending show, so the reward that follows belongs to none. The second
	// request below then proves that the failure does not block later videos.
	ads.events.showFailed(520, "stopped");
	ads.Reward("add_skin_coins");
	EXPECT_EQ(Coins(), 0) << "a reward after the failure is not the failed show's";
	EXPECT_EQ(Logged("Rewarded video failed to show: 520 stopped"), 1);
	EXPECT_EQ(Notice(), nullptr) << "a failure is logged only";
	Ask();
	ads.Reward("add_skin_coins");
	EXPECT_EQ(Coins(), VideoCoins());
}

TEST_F(AdWrapperTest, ASecondWrapperRemovesItselfAndRewardsArePaidOnce)
{
	ScriptedAds &ads = Script();
	Engine::Object &later = world.CreateObject("LaterWrapper");
	// If a second wrapper stayed and listened too, one reward could be handled twice. After a step
	// the first must still be the instance, with one payment and one event.
	later.AddComponent<Game::AdWrapper>();
	world.Step(Frame);
	EXPECT_EQ(Game::AdWrapper::Instance(), &wrapper);
	Ask();
	ads.Reward("add_skin_coins");
	EXPECT_EQ(Coins(), VideoCoins());
	EXPECT_EQ(Watched().size(), 1u);
}

TEST_F(AdWrapperTest, AnUnknownPlacementPaysNothing)
{
	ScriptedAds &ads = Script();
	// Differs from the real placement only in its capitals: names are matched exactly, so the
	// reward arrives but reaches no paying case.
	manager.ShowRewardVideoWithPlacement("Add_Skin_Coins");
	ads.Reward("Add_Skin_Coins");
	EXPECT_EQ(Coins(), 0);
	EXPECT_EQ(Logged("Default case"), 1);
}

TEST_F(AdWrapperTest, PausingTheApplicationTellsTheService)
{
	ScriptedAds &ads = Script();
	// The pause goes from the world to the service without a step in between.
	world.SetPaused(true);
	EXPECT_TRUE(ads.paused);
	world.SetPaused(false);
	EXPECT_FALSE(ads.paused);
}

// The stand-in service headless, as --ads chooses it.
TEST_F(AdWrapperTest, TheStandInPlaysEachPathOfAVideo)
{
	// Only the first row pays. None and capped explain themselves with a notice, while a failed
	// show gives neither coins nor a notice.
	const struct {
		const char *name;
		LocalAdService::Behaviour behaviour;
		int paid;
		bool notice;
	} cases[] = {
		{"available", LocalAdService::Behaviour::Available, VideoCoins(), false},
		{"none", LocalAdService::Behaviour::None, 0, true},
		{"capped", LocalAdService::Behaviour::Capped, 0, true},
		{"fail", LocalAdService::Behaviour::Fail, 0, false},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.name);
		LocalAdService::Behaviour parsed{};
		ASSERT_TRUE(LocalAdService::ParseBehaviour(c.name, parsed));
		EXPECT_EQ(parsed, c.behaviour);
		// Without a screen the whole video plays out inside the request, so the coins can be
		// checked right after Ask().
		manager.SetService(std::make_unique<LocalAdService>(world, c.behaviour));
		// The coins of an earlier row stay in the balance, so each row is judged by the
		// difference.
		const int before = Coins();
		Ask();
		EXPECT_EQ(Coins() - before, c.paid);
		EXPECT_EQ(Notice() != nullptr, c.notice);
		if (Game::PopUpNotifyWindow *notice = Notice())
			notice->Close();
		world.Step(Frame);
		EXPECT_FALSE(manager.PendingPlacement()) << "nothing is left waiting";
	}
	// Behaviour names are case-sensitive: "available" is known and "Available" is not.
	LocalAdService::Behaviour unknown{};
	EXPECT_FALSE(LocalAdService::ParseBehaviour("Available", unknown));
}

// On a screen: a countdown, then the close control; closed before its end, the video pays nothing.
TEST_F(AdWrapperTest, TheScreenStandInPaysOnlyAfterItsCountdown)
{
	auto ads = std::make_unique<LocalAdService>(world, LocalAdService::Behaviour::Available, LocalAdService::Presentation::Screen);
	// Taken before the move, which leaves the pointer empty; the test needs the service later to
	// reach its screen.
	LocalAdService &service = *ads;
	manager.SetService(std::move(ads));
	Ask();
	world.Step(Frame);
	Game::AdVideoScreen *screen = service.Showing();
	ASSERT_NE(screen, nullptr);
	EXPECT_EQ(screen->countdown->text, std::to_string(LocalAdService::VideoSeconds));
	EXPECT_FALSE(screen->closeControl->ActiveSelf());
	screen->Close();
	world.Step(Frame);
	EXPECT_EQ(service.Showing(), nullptr);
	EXPECT_EQ(Coins(), 0);

	Ask();
	world.Step(Frame);
	// Fetched again because the first screen is closed and its pointer must no longer be used.
	screen = service.Showing();
	ASSERT_NE(screen, nullptr);
	// The extra 0.1 s carries the run past the end of the countdown despite its steps of whole
	// frames.
	Run(LocalAdService::VideoSeconds + 0.1);
	EXPECT_TRUE(screen->closeControl->ActiveSelf());
	EXPECT_EQ(Coins(), 0) << "paid when it is closed";
	screen->Close();
	EXPECT_EQ(Coins(), VideoCoins());
}

TEST_F(AdWrapperTest, TheCollectionsVideoAddsItsCoinsAtOnceAndCountsThemUp)
{
	// The returned reference is not kept; the service is fetched from the manager below, where the
	// cast holds because this call installed a ScriptedAds.
	Script();
	// One video short of the price: the video turns the buy button green.
	const int price = Game::Economy::Of(world).skinCost;
	// With a price of 1000 and 200 coins a video, for example, the balance starts at 800 and one
	// video brings it to exactly 1000.
	const int before = price - VideoCoins();
	// Set before the lobby and the collection open, so that their labels start from this balance.
	Data().SetCurrentCoins(before);
	Game::LobbyController &lobby = LoadLobby();
	lobby.ShowCollection();
	auto *window = world.FindObjectOfType<Game::CharacterInfoWindow>();
	ASSERT_NE(window, nullptr);
	EXPECT_EQ(window->adRewardCount->text, "+" + std::to_string(VideoCoins()));
	EXPECT_EQ(window->getSkinButton->sprite, window->greyButton);
	window->WatchVideoForSkinCoins();
	static_cast<ScriptedAds &>(manager.Service()).Reward("add_skin_coins");
	EXPECT_EQ(Coins(), price);
	// The balance, the lobby's label and the button change together with the reward; only the
	// window's own counter lags behind.
	EXPECT_EQ(lobby.coinsCount->text, std::to_string(price));
	EXPECT_EQ(window->getSkinButton->sprite, window->greenButton) << "the buy button's look at once";
	EXPECT_EQ(window->coinsCount->text, std::to_string(before));
	// The checks fall at 0.95 s, 1.75 s and 2.65 s after the reward: just before the count-up, in
	// the middle of it and after its end.
	Run(0.95);
	EXPECT_EQ(window->coinsCount->text, std::to_string(before)) << "the count-up starts a second later";
	Run(0.8);
	// The label must be a plain whole number here, since stoi throws on text that does not start
	// with one.
	const int halfway = std::stoi(window->coinsCount->text);
	EXPECT_GT(halfway, before);
	EXPECT_LT(halfway, price);
	Run(0.9);
	EXPECT_EQ(window->coinsCount->text, std::to_string(price));
}

}  // namespace
