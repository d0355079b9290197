#pragma once

#include "data/ConfigBase.h"
#include "engine/Sprite.h"

namespace Game {

// One look of a character: the images of the runner's body parts and its pictures in the interface.
class Skin : public ConfigBase {
public:
	Engine::Sprite bodyTop;
	Engine::Sprite hair;
	Engine::Sprite eyes;
	Engine::Sprite nose;
	Engine::Sprite bodyDown;
	Engine::Sprite tail;
	// The look's picture in the skin collection.
	Engine::Sprite avatar;
	// The runner's avatar on the scoreboard and in the results.
	Engine::Sprite avatarUI;

	// A record from its JSON members (each image named by its resource path).
	static Skin Read(RecordReader &reader);
};

}  // namespace Game
