/*
 * Checks that an orthographic camera maps world points to screen pixels and back, and that the
 * main camera is found by tag among active objects. Screen points have their origin at the bottom
 * left and carry the distance from the camera in z, which the way back needs.
 */
#include "MainCamera.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <sstream>

using Engine::Vec3;

TEST(Camera, WorldAndScreenPointsRoundTrip)
{
	Engine::World world;
	EXPECT_EQ(Engine::Camera::Main(world), nullptr);
	Engine::Camera &camera = MainCamera(world, {2, -1, -10}, 5);
	ASSERT_EQ(Engine::Camera::Main(world), &camera);
	// 1920 pixels show 10 units: 192 pixels per unit, the camera's point at the screen's centre.
	struct Case {
		Vec3 world;
		Vec3 screen;
	};
	// Second case: (0, 0) lies 2 units left of the camera and 1 above it, so x = 540 - 384 = 156
	// and y = 960 + 192 = 1152. The last two cases touch the top edge and the bottom left corner.
	for (const Case &c : {Case{{2, -1, 0}, {540, 960, 10}}, Case{{0, 0, 0}, {156, 1152, 10}}, Case{{2, 4, 5}, {540, 1920, 15}}, Case{{-0.8125f, -6, 0}, {0, 0, 10}}}) {
		const Vec3 s = camera.WorldToScreenPoint(c.world);
		EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
		EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
		EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
		const Vec3 back = camera.ScreenToWorldPoint(s);
		EXPECT_NEAR(back.x, c.world.x, 1e-4f);
		EXPECT_NEAR(back.y, c.world.y, 1e-4f);
		EXPECT_NEAR(back.z, c.world.z, 1e-4f);
	}
	// A turned camera and another screen still round-trip.
	camera.GetTransform().SetRotation(Engine::Quat::AboutZ(30));
	// The scale follows the new height: 1280 / 10 = 128 pixels per unit.
	world.GetScreen().SetSize(720, 1280);
	const Vec3 p{3.5f, -2.25f, 1};
	const Vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(p));
	EXPECT_NEAR(back.x, p.x, 1e-4f);
	EXPECT_NEAR(back.y, p.y, 1e-4f);
	// Only an active object tagged "MainCamera" counts.
	camera.GetObject().SetActive(false);
	EXPECT_EQ(Engine::Camera::Main(world), nullptr);
}
