#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class RectTransform;
}

namespace Game {

// A bar that follows a percentage by moving the right edge of an interface rectangle.
class ScaleBar : public Engine::Component {
public:
	// The rectangle whose right inset shows the percentage.
	Engine::Handle<Engine::RectTransform> scaleBar;
	// Whether the bar shrinks as the percentage grows.
	bool inverse = false;
	// Its own rectangle's width, measured when created.
	float width = 0;

	virtual ~ScaleBar() = default;
	// Shows a percentage (0..1; above 1 counts as 1).
	virtual void Scale(float percent);
	// The last percentage shown.
	float Percent() const { return percent; }

protected:
	void Awake() override;

private:
	void Measure();
	float percent = 0;
};

}  // namespace Game
