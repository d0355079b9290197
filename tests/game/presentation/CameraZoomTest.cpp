/*
 * Builds a camera with a zoom for two screen shapes and checks its orthographic size on waking and
 * after the zoom has run out.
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

using CameraZoomTest = CameraWorld;

TEST_F(CameraZoomTest, CameraZoomStartsAtHalfAndWidensToTheSizeForTheScreen)
{
	struct Case {
		int width, height;
		float start, target;
	};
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
		// No step has run yet, so the start size must be set while the build ends.
		EXPECT_NEAR(camera.GetComponent<Engine::Camera>()->orthographicSize, c.start, 1e-3);
		// About 0.67 s, longer than the 0.5 s zoom, so this also shows that the size stops at its
		// target.
		for (int frame = 0; frame < 40; ++frame)
			world.Step(Frame);
		EXPECT_NEAR(camera.GetComponent<Engine::Camera>()->orthographicSize, c.target, 1e-3);
		world.Destroy(camera);
		world.Step(Frame);
	}
}

}  // namespace
