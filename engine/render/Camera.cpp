/*
 * Finds the main camera and converts between world units and screen pixels. Going to the screen, a
 * point is moved and turned into the camera's frame, scaled by PixelsPerUnit and shifted to the
 * screen's middle; coming back undoes these steps in reverse. The two must change together to stay
 * inverses.
 */
#include "engine/render/Camera.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

namespace Engine {

Camera *Camera::Main(World &world)
{
	// Usually the first tagged object carries the camera; otherwise look further.
	if (Object *tagged = world.FindWithTag(MainTag))
		if (Camera *camera = tagged->GetComponent<Camera>(); camera && camera->Enabled())
			return camera;
	for (const auto &object : world.Objects())
		if (!object->IsDestroyed() && object->CompareTag(MainTag) && object->ActiveInHierarchy())
			if (Camera *camera = object->GetComponent<Camera>(); camera && camera->Enabled())
				return camera;
	return nullptr;
}

void Camera::Awake()
{
	if (orthographicSize <= 0) {
		GetWorld().GetLog().Warning("Camera \"" + GetObject().Name() + "\" has no positive size; using 5");
		orthographicSize = 5;
	}
}

float Camera::PixelsPerUnit() const
{
	// The size is public and may change after Awake, so it is checked again to avoid dividing by
	// zero. A height of 1080 and a size of 5 give 108.
	const float size = orthographicSize > 0 ? orthographicSize : 5.0f;
	return static_cast<float>(GetWorld().GetScreen().Height()) / (2 * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
	const Screen &screen = GetWorld().GetScreen();
	const Transform &t = GetTransform();
	const Vec3 view = t.Rotation().Inverse().Rotate(world - t.Position());
	const float ppu = PixelsPerUnit();
	// Depth stays in world units, unscaled.
	return {static_cast<float>(screen.Width()) / 2 + view.x * ppu, static_cast<float>(screen.Height()) / 2 + view.y * ppu, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
	const Screen &screen = GetWorld().GetScreen();
	const Transform &t = GetTransform();
	const float ppu = PixelsPerUnit();
	const Vec3 view{(point.x - static_cast<float>(screen.Width()) / 2) / ppu, (point.y - static_cast<float>(screen.Height()) / 2) / ppu, point.z};
	return t.Position() + t.Rotation().Rotate(view);
}

}  // namespace Engine
