#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class World;

// An orthographic camera looking down the world's z axis; the one on the object tagged "MainCamera"
// decides how the world maps onto the screen.
class Camera : public Component {
public:
	static constexpr const char *MainTag = "MainCamera";

	// Half the height of the view in world units.
	float orthographicSize = 5;
	Color backgroundColor = Color::Black();

	// The camera of the first active object tagged "MainCamera", or null.
	static Camera *Main(World &world);

	// How many screen pixels one world unit spans.
	float PixelsPerUnit() const;
	// The screen point (pixels from the bottom left) of a world point; z is the distance in front of the camera.
	Vec3 WorldToScreenPoint(Vec3 world) const;
	// The world point of a screen point; z is the distance in front of the camera.
	Vec3 ScreenToWorldPoint(Vec3 screen) const;

protected:
	void Awake() override;
};

}  // namespace Engine
