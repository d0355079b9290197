#pragma once

#include "engine/FrameDriver.h"
#include "engine/Math.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Platform {

// Runs a world without a window at a fixed frame time, with scripted input.
// Scripted events reach the world's input at the start of the frame they are due in.
class HeadlessDriver : public Engine::FrameDriver {
public:
	explicit HeadlessDriver(Engine::World &world, float frameTime = 1.0f / 60.0f);

	float FrameTime() const override { return frameTime; }
	// Runs one frame.
	void Step() override;
	// Runs a number of frames.
	void RunFrames(int frames);
	// Runs frames until at least the given game seconds have passed.
	void RunSeconds(double gameSeconds);
	// Runs frames until the condition holds (tested before each frame) or maxFrames ran; whether it held.
	bool RunUntil(const std::function<bool()> &condition, int maxFrames);

	// A press now and its release in the following frame.
	void Tap(Engine::Vec2 position);
	// A press in the next frame.
	void Press(Engine::Vec2 position) override;
	// A pointer move in the next frame.
	void Move(Engine::Vec2 position) override;
	// A release in the next frame.
	void Release(Engine::Vec2 position) override;
	// A press now, held for the given game seconds, then released.
	void Hold(Engine::Vec2 position, double seconds);
	// A press at the first point, one move per frame along the rest, and a release at the last.
	void Drag(const std::vector<Engine::Vec2> &path);
	// The back key in the next frame.
	void BackKey() override;
	// Text typed in the next frame (UTF-8; "\b" erases a character, "\n" ends an edit).
	void Type(const std::string &text) override;

private:
	struct Action {
		std::uint64_t frame;
		enum Kind { Press, Move, Release, Back, Text } kind;
		Engine::Vec2 position;
		std::string text;
	};
	void Schedule(std::uint64_t frame, Action::Kind kind, Engine::Vec2 position, std::string text = {});
	std::uint64_t NextFrame() const;

	Engine::World &world;
	float frameTime;
	std::deque<Action> script;
};

}  // namespace Platform
