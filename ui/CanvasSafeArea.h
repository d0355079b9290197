#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// Fits an interface rectangle into the screen's safe area (clear of notches and rounded corners).
class CanvasSafeArea : public Engine::Component {
public:
	// The rectangle to fit; its own rectangle unless another is set.
	Engine::Handle<Engine::RectTransform> rectTransform;

protected:
	// Sets the anchors from the safe area when the scene starts.
	void Start() override;
};

}  // namespace Game
