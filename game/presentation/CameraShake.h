#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Game {

// Jolts the scene's main camera when the player's runner is hit.
class CameraShake : public Engine::Component {
public:
	// The camera's local position when the component woke.
	Engine::Vec3 originalPos;

	// The registered shake component, or null when the scene has no main camera.
	static CameraShake *Instance();
	// The camera being shaken, or null.
	static Engine::Object *mainCameraObj();

	// Shakes the camera for duration seconds with offsets up to amount; replaces a running shake.
	static void Shake(float duration, float amount);
	// A shake of amount 0.12.
	static void SoftShake(float duration);
	// A shake of amount 0.17.
	static void HardShake(float duration);

protected:
	void Awake() override;

private:
	// A new offset every frame until the end, then back at originalPos.
	Engine::Routine ShakeRoutine(float duration, float amount);
	// The object of the first active camera tagged "MainCamera", or null.
	Engine::Object *FindMainCamera() const;

	// The camera of the registered shake, kept for the world.
	struct Registration {
		Engine::Handle<CameraShake> instance;
		Engine::Handle<Engine::Object> camera;
	};
};

}  // namespace Game
