#pragma once

#include "engine/Handle.h"
#include "engine/Template.h"
#include "shell/Window.h"

namespace Engine {
class Text;
}

namespace Game {

// The skin-collection window, as far as an unlock needs it: the "unlocked" view of a new character.
// Its template is a resource of the game, registered under TemplateName, so both scenes reach it.
class CharacterInfoWindow : public Window {
public:
	// The name the skin-collection template is registered under.
	static constexpr const char *TemplateName = "CharacterInfoWindow";

	// The view's title.
	Engine::Handle<Engine::Text> title;
	// The shown character's name.
	Engine::Handle<Engine::Text> characterName;

	// The skin-collection template (logged when it is not registered).
	static Engine::TemplateRef FindTemplate();
	// Presents the character just unlocked: owns and wears its first skin and reports it.
	void NewRunner();
};

}  // namespace Game
