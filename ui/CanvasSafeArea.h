#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/render/Rect.h"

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
	// Sets them again when the screen's size or safe area changed (a turned phone, a resized window).
	void Update() override;

private:
	void Fit();
	Engine::Rect fitted;
	int fittedWidth = 0, fittedHeight = 0;
};

}  // namespace Game
