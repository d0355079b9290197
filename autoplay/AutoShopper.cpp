/*
 * Collects rewards and buys skins between matches by driving the game's own windows, and counts ad
 * results by listening to its events. Visit takes the gift and the video first, so that any coins
 * they bring can go towards the skins it then buys until a purchase fails. The two listeners
 * capture this object and stay registered from constructor to destructor.
 */
#include "autoplay/AutoShopper.h"

#include "content/Economy.h"
#include "data/DataController.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/AdWrapper.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/CollectionContent.h"
#include "progression/FreeGiftPopup.h"
#include "progression/NewSkinPopup.h"
#include "services/AdNetworkManager.h"
#include "shell/LobbyController.h"
#include "ui/WindowManager.h"

namespace Sim {

using Game::DataController;

namespace {
// Gives null when the opened window is not a W, so callers test the result before using it.
template <class W>
W *Open(Engine::World &world, const char *templateName)
{
	return dynamic_cast<W *>(Game::WindowManager::Instance().Open(world.GetResources().FindTemplate(templateName), true, true));
}
}  // namespace

AutoShopper::AutoShopper(Engine::World &world) : world(world)
{
	Game::AdWrapper &wrapper = Game::AdWrapper::Ensure(world);
	paid = wrapper.AddSkinCoins.AddListener([this] { ++adsWatched; });
	notice = Game::AdNetworkManager::Instance().AdRewardVideoNotAvailable.AddListener([this](std::string, std::string) { ++adNotices; });
}

// The listeners point back at this object and must not outlive it. Each service is checked first,
// as it may already be gone.
AutoShopper::~AutoShopper()
{
	if (Game::AdWrapper *wrapper = Game::AdWrapper::Instance())
		wrapper->AddSkinCoins.RemoveListener(paid);
	if (Game::AdNetworkManager::Exists())
		Game::AdNetworkManager::Instance().AdRewardVideoNotAvailable.RemoveListener(notice);
}

int AutoShopper::SkinsOwned()
{
	int owned = 0;
	for (const auto &slots : DataController::Instance().unlocksList)
		for (const bool slot : slots)
			owned += slot;
	return owned;
}

int AutoShopper::SkinsTotal()
{
	int total = 0;
	for (const auto &slots : DataController::Instance().unlocksList)
		total += static_cast<int>(slots.size());
	return total;
}

void AutoShopper::Visit()
{
	TakeFreeGift();
	WatchVideo();
	// A true result means the coins fell, so the loop ends when they no longer cover a skin, no
	// candidate is left or a purchase fails.
	while (BuySkin()) {
	}
}

void AutoShopper::TakeFreeGift()
{
	DataController &data = DataController::Instance();
	if (!Game::LobbyController::FreeGiftDue(data.Constants()))
		return;
	// With a lobby present the gift is shown through it; otherwise the flag is set and the popup
	// is driven from here.
	if (Game::LobbyController *lobby = Game::LobbyController::Instance()) {
		lobby->ShowFreeGift();
		return;
	}
	data.haveFreeGift = true;
	if (Game::FreeGiftPopup *gift = Open<Game::FreeGiftPopup>(world, Game::CollectionContent::FreeGift)) {
		gift->ShowCoins();
		gift->GetCoins();
	}
}

void AutoShopper::WatchVideo()
{
	// The collection offers its video while there is a skin left to buy.
	if (Game::CharacterInfoWindow::Candidates().empty())
		return;
	if (auto *collection = Open<Game::CharacterInfoWindow>(world, Game::CharacterInfoWindow::TemplateName)) {
		collection->ShowCollection();
		collection->WatchVideoForSkinCoins();
		collection->Close();
	}
}

bool AutoShopper::BuySkin()
{
	if (DataController::Instance().CurrentCoins() < Game::Economy::Of(world).skinCost || Game::CharacterInfoWindow::Candidates().empty())
		return false;
	auto *collection = Open<Game::CharacterInfoWindow>(world, Game::CharacterInfoWindow::TemplateName);
	if (!collection)
		return false;
	collection->ShowCollection();
	const int coins = DataController::Instance().CurrentCoins();
	collection->GetSkinButton();
	// A purchase closes the collection itself.
	if (!collection->GetObject().IsDestroyed())
		collection->Close();
	// Success is judged by the coins having dropped since just before the button, not by the
	// window closing.
	if (DataController::Instance().CurrentCoins() >= coins)
		return false;
	++skinsBought;
	// The reveal: put the new look on now and then, then close it.
	if (Game::NewSkinPopup *reveal = collection->Revealed()) {
		if (world.GetRandom().Range(0, WearOneIn) == 0)
			reveal->UseNow();
		reveal->Close();
	}
	return true;
}

}  // namespace Sim
