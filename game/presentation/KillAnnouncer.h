#pragma once

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "ui/Window.h"

#include <string>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Game {

// One death banner (killer name, icon, victim name): shown for 1 s, then fading out over 1 s.
class KillAnnouncer : public Window {
public:
	// The banner has the kill's sound, not a window's.
	KillAnnouncer() { openSound = false; }
	// Group alpha of the whole banner.
	Engine::Handle<Engine::CanvasGroup> canvasGroup;
	// The killer's name.
	Engine::Handle<Engine::Text> leftText;
	// The victim's name.
	Engine::Handle<Engine::Text> rightText;
	// The image between the names.
	Engine::Handle<Engine::Image> icon;
	// Icon of a death without a killer.
	Engine::Sprite cross;
	// Icon of a kill.
	Engine::Sprite targetLock;
	// Icon of a runner that left.
	Engine::Sprite disconnectIcon;
	// The banner's life: wait, fade out, destroy.
	Engine::Sequence seq;

	// The banner's group alpha: 1 while fully shown, falling to 0 as it fades.
	float Progress() const;
	// Fills the banner and starts its life; a banner sent to sleep waits hidden and paused.
	void Init(const std::string &killer, const std::string &victim, bool sendToSleep);
	// Shows a waiting banner and lets its life run.
	void UnpauseAnnouncer();

protected:
	void OnDestroy() override;
};

}  // namespace Game
