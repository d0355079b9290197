#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace Engine {
class Text;
}

namespace Game {

// What the screens opened from the lobby (the skin collection, its reveal, the free gift, the
// results' progress bar, the video reward) ask of it; the lobby's controller, a layer above them,
// implements it.
class LobbyView : public Engine::Component {
public:
	// The lobby of the current world, or null outside the lobby.
	static LobbyView *Current();

	// Refreshes the coin count and the collection button.
	virtual void RepaintCollection() = 0;
	// Turns the carousel to a character.
	virtual void RollToCharacter(int charNumber) = 0;
	// Shows look skinId on the front character when it is unlocked.
	virtual void ChangeSkin(int skinId) = 0;
	// Refreshes the milestones and hides the progress preview when every character is unlocked.
	virtual void HidePlayerProgress() = 0;
	// The character at the carousel's front.
	virtual int FrontCharacter() const = 0;
	// The progress text toward the next milestone ("123k/250k"), or null.
	virtual const Engine::Text *ProgressText() const = 0;
	// The skin-collection window's template the lobby opens.
	virtual Engine::TemplateRef CollectionTemplate() const = 0;
};

}  // namespace Game
