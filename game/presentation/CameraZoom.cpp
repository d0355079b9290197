/*
 * Sets the camera's orthographic size from the screen aspect, then tweens it to a larger one. Both
 * formulas expect an aspect below 1, where the factor 1 - aspect keeps the size positive.
 */
#include "game/presentation/CameraZoom.h"

#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Game {

float CameraZoom::StartSize(float desiredSize, float aspect)
{
	// For size 10 and aspect 0.5 this gives about 5.71; TargetSize divides by half as much and
	// gives about 11.43.
	return desiredSize / 0.875f * (1 - aspect);
}

float CameraZoom::TargetSize(float desiredSize, float aspect)
{
	float target = desiredSize / 0.4375f * (1 - aspect);
	// Wider screens get an extra enlargement: size 10 at aspect 0.75 goes from about 5.71 to about
	// 7.62.
	if (aspect >= 0.62f)
		target *= aspect / 0.5626f;
	return target;
}

void CameraZoom::Awake()
{
	Engine::World &world = GetWorld();
	mainCamera = Engine::Camera::Main(world);
	Engine::Camera *camera = mainCamera.Get();
	if (!camera)
		return;
	const float aspect = world.GetScreen().Aspect();
	camera->orthographicSize = StartSize(desiredSize, aspect);
	// The tween can outlast the camera, so its getter and setter go through a handle.
	Engine::Handle<Engine::Camera> target(camera);
	Engine::Tween::To(
		world, Engine::TweenTarget(*camera), [target] { return target ? target->orthographicSize : 0.0f; },
		[target](float size) {
			if (Engine::Camera *c = target.Get())
				c->orthographicSize = size;
		},
		TargetSize(desiredSize, aspect), zoomTime);
}

}  // namespace Game
