/*
 * Feeds scripted presses, moves, keys and text into a world that advances by a fixed time per
 * frame. The input methods only add events to a queue, numbered after the world's own frame
 * counter. Step hands over the events that are due and then advances the world once. The run
 * methods repeat Step up to a frame count, a game time or a condition, and stop early once the
 * world asks to quit.
 */
#include "platform/headless/HeadlessDriver.h"

#include "engine/Input.h"
#include "engine/World.h"

#include <algorithm>
#include <cmath>

namespace Platform {

// A frame time of zero or less becomes 1/60 s, which also keeps the division in Hold away from
// zero.
HeadlessDriver::HeadlessDriver(Engine::World &world, float frameTime) : world(world), frameTime(frameTime > 0 ? frameTime : 1.0f / 60.0f) {}

std::uint64_t HeadlessDriver::NextFrame() const
{
	return world.GetTime().frameCount + 1;
}

void HeadlessDriver::Schedule(std::uint64_t frame, Action::Kind kind, Engine::Vec2 position, std::string text)
{
	// Keep the script ordered by frame, and by scheduling order within a frame.
	auto at = std::upper_bound(script.begin(), script.end(), frame, [](std::uint64_t f, const Action &a) { return f < a.frame; });
	script.insert(at, {frame, kind, position, std::move(text)});
}

void HeadlessDriver::Step()
{
	const std::uint64_t frame = NextFrame();
	Engine::Input &input = world.GetInput();
	// Runs before the world steps, so the coming frame already sees these events. An event whose
	// frame has passed is still delivered.
	while (!script.empty() && script.front().frame <= frame) {
		const Action a = std::move(script.front());
		script.pop_front();
		switch (a.kind) {
		case Action::Press: input.QueuePress(a.position); break;
		case Action::Move: input.QueueMove(a.position); break;
		case Action::Release: input.QueueRelease(a.position); break;
		case Action::Back: input.QueueBackKey(); break;
		case Action::Text: input.QueueText(a.text); break;
		}
	}
	world.Step(frameTime);
}

void HeadlessDriver::RunFrames(int frames)
{
	for (int i = 0; i < frames && !world.QuitRequested(); ++i)
		Step();
}

void HeadlessDriver::RunSeconds(double gameSeconds)
{
	// The tolerance absorbs rounding: a sum of frames at 0.9999999 s counts as one second and
	// costs no extra frame.
	const double end = world.GetTime().time + gameSeconds - 1e-6;
	while (world.GetTime().time < end && !world.QuitRequested())
		Step();
}

bool HeadlessDriver::RunUntil(const std::function<bool()> &condition, int maxFrames)
{
	for (int i = 0; i < maxFrames; ++i) {
		if (condition())
			return true;
		if (world.QuitRequested())
			return false;
		Step();
	}
	// The last step may have made the condition true. With maxFrames at 0 this is the only test.
	return condition();
}

void HeadlessDriver::Tap(Engine::Vec2 position)
{
	Schedule(NextFrame(), Action::Press, position);
	Schedule(NextFrame() + 1, Action::Release, position);
}

void HeadlessDriver::Press(Engine::Vec2 position)
{
	Schedule(NextFrame(), Action::Press, position);
}

void HeadlessDriver::Move(Engine::Vec2 position)
{
	Schedule(NextFrame(), Action::Move, position);
}

void HeadlessDriver::Release(Engine::Vec2 position)
{
	Schedule(NextFrame(), Action::Release, position);
}

void HeadlessDriver::Hold(Engine::Vec2 position, double seconds)
{
	// A stopped clock (scale 0) counts as normal speed, since the scale is a divisor below.
	const float scale = world.GetTime().timeScale > 0 ? world.GetTime().timeScale : 1.0f;
	// At 1/60 s, half a second is 30 frames at scale 1 and 15 at scale 2. The minimum of one keeps
	// the release out of the press's frame.
	const auto frames = static_cast<std::uint64_t>(std::max(1.0, std::ceil(seconds / (frameTime * scale) - 1e-6)));
	Schedule(NextFrame(), Action::Press, position);
	Schedule(NextFrame() + frames, Action::Release, position);
}

void HeadlessDriver::Drag(const std::vector<Engine::Vec2> &path)
{
	if (path.empty())
		return;
	const std::uint64_t first = NextFrame();
	Schedule(first, Action::Press, path.front());
	for (std::size_t i = 1; i < path.size(); ++i)
		Schedule(first + i, Action::Move, path[i]);
	// Three points starting at frame 10 give a press at 10, moves at 11 and 12, and the release at
	// 13.
	Schedule(first + path.size(), Action::Release, path.back());
}

void HeadlessDriver::BackKey()
{
	Schedule(NextFrame(), Action::Back, {});
}

void HeadlessDriver::Type(const std::string &text)
{
	Schedule(NextFrame(), Action::Text, {}, text);
}

}  // namespace Platform
