/*
 * Shared base for the camera tests: a world with its log captured instead of echoed, a 60 Hz step
 * and a fixed home position.
 */
#pragma once

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

// A quiet world; MakeCamera() adds the main camera at its home position.
class CameraWorld : public ::testing::Test {
protected:
	Engine::World world;
	static constexpr float Frame = 1.0f / 60.0f;
	static constexpr Engine::Vec3 Home{0, 2.5f, -10};

	CameraWorld()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
	}

	// Effects are left to the caller, who adds them once the camera stands at Home.
	Engine::Object &MakeCamera()
	{
		Engine::Object &camera = world.CreateObject("Main Camera");
		camera.SetTag(Engine::Camera::MainTag);
		camera.GetTransform().SetLocalPosition(Home);
		camera.AddComponent<Engine::Camera>();
		return camera;
	}

	float Offset(const Engine::Object &camera) const { return (camera.GetTransform().LocalPosition() - Home).Length(); }
};
