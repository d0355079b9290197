#pragma once

#include "engine/Handle.h"
#include "engine/Template.h"
#include "ui/Window.h"

#include <string>

namespace Engine {
class AudioSource;
class Button;
class Image;
class Object;
class Text;
class Transform;
}  // namespace Engine

namespace Game {

// The reveal of a bought skin: a chest drops in and bursts, the character jumps out in its new look,
// and it can be put on at once (when the character is unlocked) or kept for later.
class NewSkinPopup : public Window {
public:
	// Where the character and the chest stand (and their parent).
	Engine::Handle<Engine::Transform> skinPlace;
	Engine::TemplateRef chest;
	Engine::Handle<Engine::Object> title;
	Engine::Handle<Engine::Button> useNowButton;
	// Closes the reveal.
	Engine::Handle<Engine::Button> claimButton;
	// The light behind the reveal.
	Engine::Handle<Engine::Image> backImage;
	Engine::Handle<Engine::Text> characterName;
	Engine::TemplateRef chestOpenFx;
	// The use-now button's look for a character still locked.
	std::string greyButton = "Button_grey";
	Engine::Handle<Engine::AudioSource> audioSource;

	// Plays the reveal of skin slot j of character i.
	void SetNewSkin(int i, int j);
	// The use-now button: wears the skin and turns the lobby to its character (unlocked ones only).
	void UseNow();
	// The revealed character and skin slot.
	int Character() const { return character; }
	int Slot() const { return slot; }

private:
	int character = -1;
	int slot = -1;
};

}  // namespace Game
