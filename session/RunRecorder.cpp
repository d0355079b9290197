/*
 * Builds a recording in memory while the world runs, fed by the world's frame tap. BeginFrame
 * lists a frame only when it brings input, signals, a new screen or a new frame time, and Text can
 * write out the whole at any moment. The world must outlive the recorder, whose destructor takes
 * the tap off.
 */
#include "session/RunRecorder.h"

#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

namespace Sim {

RunRecorder::RunRecorder(Engine::World &world, Recording::Header header) : world(world)
{
	recording.header = std::move(header);
	Engine::Clock &clock = world.GetClock();
	const Engine::LocalDateTime now = clock.Now();
	// Fixed at the moment just read, so the header's ticks and the running clock start from one
	// value.
	clock.SetFixed(now);
	recording.header.clockTicks = now.ticks;
	recording.header.clockOffsetMinutes = now.offsetMinutes;
	seconds = recording.header.frameTime;
	world.SetFrameTap(this);
}

RunRecorder::~RunRecorder()
{
	world.SetFrameTap(nullptr);
}

void RunRecorder::Signal(const std::string &name, int value)
{
	signals.emplace_back(name, value);
}

void RunRecorder::MatchLine(const std::string &line)
{
	recording.end.matches.push_back({world.GetTime().frameCount, line});
}

std::string RunRecorder::Text(bool quit, const std::string &savedDataHash) const
{
	// The end is filled in on a copy, so the run can go on and be written again later.
	Recording::End now = recording.end;
	now.frames = world.GetTime().frameCount;
	now.quit = quit;
	now.savedDataHash = savedDataHash;
	return Recording::Write(recording.header, recording.frames, now);
}

void RunRecorder::BeginFrame(Engine::World &, std::uint64_t frame, float &realSeconds, std::vector<Engine::InputEvent> &input)
{
	// Comes before the early return, since the clock must move on unlisted frames too.
	world.GetClock().Advance(realSeconds);
	const Engine::Screen &now = world.GetScreen();
	Recording::Screen current{now.Width(), now.Height(), now.Dpi(), std::nullopt};
	const Engine::Rect safe = now.SafeArea();
	if (safe != Engine::Rect{0, 0, static_cast<float>(now.Width()), static_cast<float>(now.Height())})
		current.safeArea = safe;
	// No screen is held before the first call, so the first frame is listed with its screen.
	const bool newScreen = !screen || !(*screen == current);
	if (input.empty() && signals.empty() && !newScreen && realSeconds == seconds)
		return;
	Recording::Frame entry;
	entry.frame = frame;
	entry.seconds = realSeconds;
	entry.input = input;
	// Swapping empties the pending list, so a signal is listed once.
	entry.signals.swap(signals);
	if (newScreen)
		entry.screen = screen = current;
	seconds = realSeconds;
	recording.frames.push_back(std::move(entry));
}

}  // namespace Sim
