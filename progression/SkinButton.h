#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class Image;
class Object;
class Toggle;
}  // namespace Engine

namespace Game {

// One cell of the skin grid or of a character's skin selector: the look's picture, its lock, and the
// frame that shows while the cell's toggle is on.
class SkinButton : public Engine::Component {
public:
	// The cell's toggle, the look's picture, its lock and the selection frame.
	Engine::Handle<Engine::Toggle> toggle;
	Engine::Handle<Engine::Image> avatar;
	Engine::Handle<Engine::Object> skinLock;
	Engine::Handle<Engine::Object> fakeSelector;

	// Shows the selection frame exactly while the toggle is on.
	void CheckStatus();
	// The frame and the picture grow to 1.3 and back over 0.3 s.
	void BounceSelector();
	// Shows whether the look is owned: a look not owned shows its lock, is drawn at half alpha and
	// cannot be toggled.
	void SetOwned(bool owned);
};

}  // namespace Game
