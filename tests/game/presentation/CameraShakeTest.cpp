/*
 * Checks that a shake displaces the main camera at once, stays within its strength and ends
 * exactly at the starting position. The shake is called through static functions that act on the
 * instance on the main camera, so each test adds the component before calling them. Distances are
 * measured from the fixture's home position.
 */
#include "CameraWorld.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/CameraZoom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Game::CameraShake;

using CameraShakeTest = CameraWorld;

TEST_F(CameraShakeTest, CameraShakeReplacesARunningShakeAndEndsAtTheOriginalPosition)
{
	Engine::Object &camera = MakeCamera();
	camera.AddComponent<CameraShake>();
	ASSERT_EQ(CameraShake::Instance(), camera.GetComponent<CameraShake>());
	EXPECT_EQ(CameraShake::mainCameraObj(), &camera);

	CameraShake::Shake(0.2f, 0.1f);
	EXPECT_GT(Offset(camera), 0);
	for (int frame = 0; frame < 6; ++frame) {
		world.Step(Frame);
		EXPECT_LE(Offset(camera), 0.1f + 1e-5f);
	}
	// A harder shake in the middle of the first one runs its own full time from the original position.
	const double second = world.GetTime().time;
	// Half of the first 0.2 s has passed. Measured from the displaced camera, the offset could
	// reach 0.1 + 0.17 = 0.27, so the 0.17 limit shows that the shake starts from home.
	CameraShake::Shake(0.2f, 0.17f);
	float largest = 0;
	while (world.GetTime().time + Frame < second + 0.2 - Frame / 2) {
		world.Step(Frame);
		largest = std::max(largest, Offset(camera));
		EXPECT_GT(Offset(camera), 0) << "the second shake lasts its whole 0.2 s";
		EXPECT_LE(Offset(camera), 0.17f + 1e-5f);
	}
	// More than the first shake's strength allows, so the new strength is in force.
	EXPECT_GT(largest, 0.1f);
	world.Step(Frame);
	world.Step(Frame);
	EXPECT_EQ(camera.GetTransform().LocalPosition(), Home);
	world.Step(Frame);
	EXPECT_EQ(camera.GetTransform().LocalPosition(), Home);
}

TEST_F(CameraShakeTest, CameraShakeOfNoTimePutsTheCameraBackAtOnce)
{
	Engine::Object &camera = MakeCamera();
	camera.AddComponent<CameraShake>();
	CameraShake::Shake(1, 0.3f);
	world.Step(Frame);
	for (float duration : {0.0f, -1.0f}) {
		// No step follows, so the call itself must put the camera back.
		CameraShake::HardShake(duration);
		EXPECT_EQ(camera.GetTransform().LocalPosition(), Home) << duration;
	}
}

TEST_F(CameraShakeTest, CameraShakeWithoutAMainCameraDoesNothing)
{
	Engine::Object &other = world.CreateObject("Other");
	other.AddComponent<CameraShake>();
	EXPECT_EQ(CameraShake::Instance(), nullptr);
	CameraShake::SoftShake(0.2f);
	world.Step(Frame);
	EXPECT_EQ(other.GetTransform().LocalPosition(), (Engine::Vec3{}));
}

}  // namespace
