// Camera effects: the shake and the opening zoom.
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

// Gives each test a fresh world with a 60 Hz step and a camera maker. The world starts without a
// camera, so a test can also run with none.
class CameraFixture : public ::testing::Test {
protected:
	Engine::World world;
	static constexpr float Frame = 1.0f / 60.0f;
	static constexpr Engine::Vec3 Home{0, 2.5f, -10};

	CameraFixture()
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
	}

	// The camera is placed at Home before the caller adds an effect, so Home is the position a
	// shake has to return to.
	Engine::Object &MakeCamera()
	{
		Engine::Object &camera = world.CreateObject("Main Camera");
		camera.SetTag(Engine::Camera::MainTag);
		camera.GetTransform().SetLocalPosition(Home);
		camera.AddComponent<Engine::Camera>();
		return camera;
	}

	// Straight-line distance over all three axes, so a shift in depth counts as well.
	float Offset(const Engine::Object &camera) const { return (camera.GetTransform().LocalPosition() - Home).Length(); }
};

TEST_F(CameraFixture, CameraShakeReplacesARunningShakeAndEndsAtTheOriginalPosition)
{
	Engine::Object &camera = MakeCamera();
	camera.AddComponent<CameraShake>();
	ASSERT_EQ(CameraShake::Instance(), camera.GetComponent<CameraShake>());
	EXPECT_EQ(CameraShake::mainCameraObj(), &camera);

	CameraShake::Shake(0.2f, 0.1f);
	EXPECT_GT(Offset(camera), 0);
	// Six frames are 0.1 s, half of the first shake. The small allowance covers float rounding.
	for (int frame = 0; frame < 6; ++frame) {
		world.Step(Frame);
		EXPECT_LE(Offset(camera), 0.1f + 1e-5f);
	}
	// A harder shake in the middle of the first one runs its own full time from the original position.
	const double second = world.GetTime().time;
	CameraShake::Shake(0.2f, 0.17f);
	float largest = 0;
	// The 0.2 s are 12 frames. The loop goes on while the next frame falls before 11.5 frames, so
	// it takes 11 steps; the half frame keeps rounding from adding a twelfth, in which the shake
	// may already have ended.
	while (world.GetTime().time + Frame < second + 0.2 - Frame / 2) {
		world.Step(Frame);
		largest = std::max(largest, Offset(camera));
		EXPECT_GT(Offset(camera), 0) << "the second shake lasts its whole 0.2 s";
		EXPECT_LE(Offset(camera), 0.17f + 1e-5f);
	}
	EXPECT_GT(largest, 0.1f);
	world.Step(Frame);
	world.Step(Frame);
	EXPECT_EQ(camera.GetTransform().LocalPosition(), Home);
	// One more frame shows that nothing left over from the replaced shake moves the camera again.
	world.Step(Frame);
	EXPECT_EQ(camera.GetTransform().LocalPosition(), Home);
}

TEST_F(CameraFixture, CameraShakeOfNoTimePutsTheCameraBackAtOnce)
{
	Engine::Object &camera = MakeCamera();
	camera.AddComponent<CameraShake>();
	CameraShake::Shake(1, 0.3f);
	world.Step(Frame);
	for (float duration : {0.0f, -1.0f}) {
		CameraShake::HardShake(duration);
		EXPECT_EQ(camera.GetTransform().LocalPosition(), Home) << duration;
	}
}

TEST_F(CameraFixture, CameraShakeWithoutAMainCameraDoesNothing)
{
	// This object has neither the main tag nor a camera, so no instance is registered and the
	// static call has nothing to move.
	Engine::Object &other = world.CreateObject("Other");
	other.AddComponent<CameraShake>();
	EXPECT_EQ(CameraShake::Instance(), nullptr);
	CameraShake::SoftShake(0.2f);
	world.Step(Frame);
	EXPECT_EQ(other.GetTransform().LocalPosition(), (Engine::Vec3{}));
}

TEST_F(CameraFixture, CameraZoomStartsAtHalfAndWidensToTheSizeForTheScreen)
{
	struct Case {
		int width, height;
		float start, target;
	};
	// The first screen has a width to height ratio of 0.5625 and keeps the desired size of 10,
	// starting at 5. The second, at 0.75, ends at 7.618 and starts at 2.857, which is 0.375 of its
	// end size and not half.
	for (const Case c : {Case{1080, 1920, 5.0f, 10.0f}, Case{1536, 2048, 2.857f, 7.618f}}) {
		SCOPED_TRACE(c.width);
		world.GetScreen().SetSize(c.width, c.height);
		// As a scene makes it: the values are set before the component wakes.
		world.BeginBuild();
		Engine::Object &camera = MakeCamera();
		auto &zoom = camera.AddComponent<Game::CameraZoom>();
		zoom.desiredSize = 10;
		zoom.zoomTime = 0.5f;
		world.EndBuild();
		EXPECT_NEAR(camera.GetComponent<Engine::Camera>()->orthographicSize, c.start, 1e-3);
		// 40 frames are about 0.67 s, past the zoom time of 0.5 s.
		for (int frame = 0; frame < 40; ++frame)
			world.Step(Frame);
		EXPECT_NEAR(camera.GetComponent<Engine::Camera>()->orthographicSize, c.target, 1e-3);
		// The old camera goes before the next pass makes another with the same main tag.
		world.Destroy(camera);
		world.Step(Frame);
	}
}

}  // namespace
