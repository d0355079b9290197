#pragma once

#include "engine/Handle.h"
#include "engine/Template.h"
#include "ui/Window.h"

namespace Engine {
class AudioSource;
class Image;
class Object;
class Text;
class Transform;
}  // namespace Engine

namespace Game {

// The once-in-a-life gift of coins: a chest drops in and bursts, and a counter runs up to the gift.
class FreeGiftPopup : public Window {
public:
	// The block that shows the counted coins, the light behind the chest and the counter.
	Engine::Handle<Engine::Object> coinsBlock;
	Engine::Handle<Engine::Image> glow;
	Engine::Handle<Engine::Text> coinsText;
	Engine::TemplateRef chest;
	Engine::TemplateRef rewardFX;
	// Where the chest and the burst are placed (and their parent).
	Engine::Handle<Engine::Transform> chestPos;
	// The gift in coins (its builder sets the economy record's coinsGiftCount).
	int coinsGiftCount = 0;
	Engine::Handle<Engine::Object> title;
	// Closes the window.
	Engine::Handle<Engine::Object> button;
	Engine::Handle<Engine::AudioSource> audioSource;

	// Grants the gift (saved at once, with the gift marked as had) and plays its show.
	void ShowCoins();
	// The button: closes the window (the coins were granted by ShowCoins).
	void GetCoins();
};

}  // namespace Game
