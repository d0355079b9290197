#pragma once

#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Game {

// Hands out the reward of a watched video by its placement and, when no video can be shown, opens a
// notice with the reason. One lives across scene changes; a later copy removes itself.
class AdWrapper : public Engine::Component {
public:
	// The notice window opened when no video can be shown.
	Engine::TemplateRef popUpNotifyWindow;
	// Raised after the coins of an "add_skin_coins" video were added.
	Engine::UiEvent<> AddSkinCoins;

	// The live wrapper, or null.
	static AdWrapper *Instance();
	// The live wrapper, made (with the registered notice template) when there is none.
	static AdWrapper &Ensure(Engine::World &world);

	// A video was watched: its reward, then the watched-ad event.
	void OnAdRewardedEvent(const std::string &placementName);
	// Hands out what a placement gives.
	void GiveAdReward(const std::string &placementName);
	// Opens the notice with the reason no video can be shown.
	void OnAdRewardVideoNotAvailableEvent(const std::string &placementName, const std::string &result);

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	bool IsLive() const;
	void Unsubscribe();
	Engine::ListenerId rewarded, notAvailable;
};

}  // namespace Game
