/*
 * Shakes the main camera by placing it at a new random offset from its resting position every
 * frame. Awake stores the camera in the world's state, records its local position and registers
 * the component; the static calls reach it through that registration and do nothing without it.
 * Offsets are added to the recorded position, not to the current one, so they never add up to a
 * drift.
 */
#include "game/presentation/CameraShake.h"

#include "common/LiveInstance.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace Game {

CameraShake *CameraShake::Instance()
{
	return LiveInstance<CameraShake>();
}

Engine::Object *CameraShake::mainCameraObj()
{
	// May be asked for while no world exists, in which case there is no state to read.
	if (!Engine::World::HasCurrent())
		return nullptr;
	return Engine::World::Current().GetState<Registration>().camera.Get();
}

Engine::Object *CameraShake::FindMainCamera() const
{
	Engine::Camera *camera = Engine::Camera::Main(GetWorld());
	return camera ? &camera->GetObject() : nullptr;
}

void CameraShake::Awake()
{
	Engine::Object *camera = FindMainCamera();
	if (!camera)
		return;
	GetWorld().GetState<Registration>().camera = camera;
	originalPos = camera->GetTransform().LocalPosition();
	GetWorld().SetInstance<CameraShake>(this);
}

void CameraShake::Shake(float duration, float amount)
{
	CameraShake *shake = Instance();
	if (!shake)
		return;
	// Two routines would both write the position, and the older one would recentre the camera in
	// the middle of the newer shake.
	shake->StopAllRoutines();
	shake->StartRoutine(shake->ShakeRoutine(duration, amount));
}

void CameraShake::SoftShake(float duration)
{
	Shake(duration, 0.12f);
}

void CameraShake::HardShake(float duration)
{
	Shake(duration, 0.17f);
}

Engine::Routine CameraShake::ShakeRoutine(float duration, float amount)
{
	Engine::World &world = GetWorld();
	const double end = world.GetTime().time + duration;
	while (world.GetTime().time < end) {
		// The camera is looked up again each frame, since it may have gone between two frames. A
		// duration of 0 skips the loop and only puts the camera back.
		if (Engine::Object *camera = mainCameraObj())
			camera->GetTransform().SetLocalPosition(originalPos + world.GetRandom().InsideUnitSphere() * amount);
		co_await Engine::NextFrame{};
	}
	if (Engine::Object *camera = mainCameraObj())
		camera->GetTransform().SetLocalPosition(originalPos);
}

}  // namespace Game
