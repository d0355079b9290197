#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

// The scene's main camera: an orthographic camera of a half height at a point, tagged "MainCamera".
inline Engine::Camera &MainCamera(Engine::World &world, Engine::Vec3 at, float size)
{
	Engine::Object &o = world.CreateObject("Main Camera");
	o.SetTag("MainCamera");
	o.GetTransform().SetPosition(at);
	auto &camera = o.AddComponent<Engine::Camera>();
	camera.orthographicSize = size;
	return camera;
}
