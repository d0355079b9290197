#pragma once

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A world with one canvas on the default portrait screen (1080 x 1920 pixels, scale 1) and a driver.
class UiFixture : public ::testing::Test {
protected:
	UiFixture() : driver(world)
	{
		world.GetLog().SetEcho(false);
		world.GetLog().SetCapture(true);
		canvasObject = &world.CreateObject("Canvas");
		canvas = &canvasObject->AddComponent<Engine::Canvas>();
	}

	// A rectangle under parent (the canvas by default) with the given anchors, pivot, position and size.
	Engine::RectTransform &Box(const std::string &name, Engine::Vec2 anchorMin, Engine::Vec2 anchorMax, Engine::Vec2 pivot, Engine::Vec2 anchored, Engine::Vec2 size,
		Engine::Object *parent = nullptr)
	{
		Engine::Object &o = world.CreateObject(name, parent ? parent : canvasObject);
		auto &rect = o.AddComponent<Engine::RectTransform>();
		rect.SetAnchors(anchorMin, anchorMax);
		rect.pivot = pivot;
		rect.sizeDelta = size;
		rect.SetAnchoredPosition(anchored);
		return rect;
	}
	// A centred image of a size at an anchored position.
	Engine::Image &Picture(const std::string &name, Engine::Vec2 at, Engine::Vec2 size, Engine::Object *parent = nullptr)
	{
		Engine::RectTransform &rect = Box(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size, parent);
		return rect.GetObject().AddComponent<Engine::Image>();
	}
	// The screen point of an anchored position on the centred default canvas.
	static Engine::Vec2 Screen(Engine::Vec2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }

	Engine::World world;
	Platform::HeadlessDriver driver;
	Engine::Object *canvasObject = nullptr;
	Engine::Canvas *canvas = nullptr;
};

// Expects a rectangle within a hundredth of a pixel of another.
inline void ExpectRect(const Engine::Rect &actual, const Engine::Rect &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 0.01f);
	EXPECT_NEAR(actual.y, expected.y, 0.01f);
	EXPECT_NEAR(actual.width, expected.width, 0.01f);
	EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// Writes every pointer call it gets, and the drag deltas.
class PointerProbe : public Engine::Component, public Engine::PointerHandler {
public:
	bool press = true;
	bool drag = false;
	std::vector<std::string> calls;
	std::vector<Engine::Vec2> deltas;
	Engine::PointerEvent last;

	bool TakesPress() const override { return press; }
	bool TakesDrag() const override { return drag; }
	void OnPointerDown(const Engine::PointerEvent &e) override { Note("down", e); }
	void OnPointerUp(const Engine::PointerEvent &e) override { Note("up", e); }
	void OnPointerClick(const Engine::PointerEvent &e) override { Note("click", e); }
	void OnBeginDrag(const Engine::PointerEvent &e) override { Note("begin", e); }
	void OnDrag(const Engine::PointerEvent &e) override
	{
		Note("drag", e);
		deltas.push_back(e.delta);
	}
	void OnEndDrag(const Engine::PointerEvent &e) override { Note("end", e); }

	int Count(const std::string &call) const
	{
		int n = 0;
		for (const std::string &c : calls)
			n += c == call;
		return n;
	}

private:
	void Note(const char *what, const Engine::PointerEvent &e)
	{
		calls.emplace_back(what);
		last = e;
	}
};
