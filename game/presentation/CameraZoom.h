#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine {
class Camera;
}

namespace Game {

// Fits the orthographic camera to the screen's proportions when it wakes and eases it out to its
// working size.
class CameraZoom : public Engine::Component {
public:
	// Seconds of the zoom.
	float zoomTime = 1.0f;
	// The reference orthographic size.
	float desiredSize = 10.0f;
	// The scene's main camera, taken when it wakes.
	Engine::Handle<Engine::Camera> mainCamera;

	// The size the camera starts at for a screen aspect (width / height).
	static float StartSize(float desiredSize, float aspect);
	// The size the camera zooms to for a screen aspect.
	static float TargetSize(float desiredSize, float aspect);

protected:
	void Awake() override;
};

}  // namespace Game
