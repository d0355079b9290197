/*
 * Turns the ad service's two results into game effects: a watched video adds coins, and a video
 * that cannot be shown opens a notice. The listeners exist only between OnEnable and OnDisable or
 * OnDestroy, and only on the instance registered with the world. A reward runs in a fixed order:
 * coins are added and saved, the lobby is repainted, AddSkinCoins is raised, and the analytics
 * event goes last.
 */
#include "progression/AdWrapper.h"

#include "content/Economy.h"
#include "data/DataController.h"
#include "data/Saturating.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "progression/LobbyView.h"
#include "progression/PresentationContent.h"
#include "services/AdNetworkManager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/WindowManager.h"

namespace Game {

AdWrapper *AdWrapper::Instance()
{
	if (!Engine::World::HasCurrent())
		return nullptr;
	AdWrapper *live = Engine::World::Current().GetInstance<AdWrapper>();
	// An instance already marked destroyed counts as none, so Ensure can make a fresh one in its
	// place.
	return live && !live->GetObject().IsDestroyed() ? live : nullptr;
}

AdWrapper &AdWrapper::Ensure(Engine::World &world)
{
	if (AdWrapper *live = Instance())
		return *live;
	Engine::Object &object = world.CreateObject("AdWrapper");
	auto &wrapper = object.AddComponent<AdWrapper>();
	wrapper.popUpNotifyWindow = world.GetResources().FindTemplate(PresentationContent::NoticeWindow);
	return wrapper;
}

bool AdWrapper::IsLive() const
{
	// Compares with the raw registration, without Instance's destroyed check, so a wrapper being
	// destroyed still knows itself and OnDestroy can clear the entry.
	return GetWorld().GetInstance<AdWrapper>() == this;
}

void AdWrapper::Awake()
{
	GetObject().DontDestroyOnLoad();
	if (Instance()) {
		GetWorld().Destroy(GetObject());
		return;
	}
	GetWorld().SetInstance<AdWrapper>(this);
}

void AdWrapper::OnEnable()
{
	// A copy that is removing itself never listens, so a reward is handed out once.
	if (!IsLive() || GetObject().IsDestroyed())
		return;
	// Drops earlier listeners first, so enabling again cannot pay one video twice.
	Unsubscribe();
	AdNetworkManager &ads = AdNetworkManager::Instance();
	Engine::Handle<AdWrapper> self(*this);
	rewarded = ads.AdRewardRequestSuccess.AddListener([self](std::string placement) {
		if (AdWrapper *w = self.Get())
			w->OnAdRewardedEvent(placement);
	});
	notAvailable = ads.AdRewardVideoNotAvailable.AddListener([self](std::string placement, std::string result) {
		if (AdWrapper *w = self.Get())
			w->OnAdRewardVideoNotAvailableEvent(placement, result);
	});
}

void AdWrapper::OnDisable()
{
	Unsubscribe();
}

void AdWrapper::OnDestroy()
{
	Unsubscribe();
	if (IsLive())
		GetWorld().SetInstance<AdWrapper>(nullptr);
}

void AdWrapper::Unsubscribe()
{
	// Both ids are empty after the first call, so OnDestroy following OnDisable does nothing here.
	if (!rewarded && !notAvailable)
		return;
	if (AdNetworkManager::Exists()) {
		AdNetworkManager &ads = AdNetworkManager::Instance();
		ads.AdRewardRequestSuccess.RemoveListener(rewarded);
		ads.AdRewardVideoNotAvailable.RemoveListener(notAvailable);
	}
	rewarded = {};
	notAvailable = {};
}

void AdWrapper::OnAdRewardedEvent(const std::string &placementName)
{
	GiveAdReward(placementName);
	AnalyticsEvents::SendWatchedAd(placementName);
}

void AdWrapper::GiveAdReward(const std::string &placementName)
{
	Engine::Log &log = GetWorld().GetLog();
	log.Info("You watch the video from placement: " + placementName);
	if (placementName == AdNetworkManager::SkinCoinsPlacement) {
		DataController &data = DataController::Instance();
		data.SetCurrentCoins(Saturating::Add(data.CurrentCoins(), Economy::Of(GetWorld()).coinsForViewingAds));
		// The coins are the player's at once: a run that ends now keeps them.
		data.SaveProgress();
		if (LobbyView *lobby = LobbyView::Current())
			lobby->RepaintCollection();
		// Raised last, so a listener that reads CurrentCoins already finds the reward in it.
		AddSkinCoins.Invoke();
		return;
	}
	log.Info("Default case");
}

void AdWrapper::OnAdRewardVideoNotAvailableEvent(const std::string &, const std::string &result)
{
	// A null or a window of another type fails the cast and gets no text.
	if (auto *notice = dynamic_cast<PopUpNotifyWindow *>(WindowManager::Instance().Open(popUpNotifyWindow, true, true)))
		notice->Init(result);
}

}  // namespace Game
