#pragma once

#include "engine/Sprite.h"
#include "engine/Template.h"

namespace Game {

class RecordReader;

// One character of the character list and the total score that unlocks it.
struct Milestone {
	// Total score at which this character unlocks.
	float scoreThreshold = 0;
	Engine::Sprite characterSprite;
	// Image of the character's reward chest.
	Engine::Sprite chestSprite;
	// The character's runner; its look list (a LookSource component) gives the character's looks.
	Engine::TemplateRef characterTemplate;
	// The character as shown in the lobby.
	Engine::TemplateRef characterTemplateUI;

	// A milestone from its JSON members (templates by registered name, sprites by resource path).
	static Milestone Read(RecordReader &reader);
};

}  // namespace Game
