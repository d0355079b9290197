#pragma once

#include "engine/FrameTap.h"
#include "session/Recording.h"

#include <string>

namespace Engine {
class World;
}

namespace Sim {

// Records a run as it plays: each frame's real seconds, the input that reaches the world, the screen
// when it changes and the page's signals, then the match lines and what the run ended with. The
// world's local clock starts at the real moment and from then on moves with the frames, so that what
// the game stores of the time replays too.
class RunRecorder : public Engine::FrameTap {
public:
	// Starts recording the world's frames; the header's clock is set here, the rest is the caller's.
	RunRecorder(Engine::World &world, Recording::Header header);
	~RunRecorder() override;
	RunRecorder(const RunRecorder &) = delete;
	RunRecorder &operator=(const RunRecorder &) = delete;

	// What the run started from (the caller fills in the options as they are known).
	Recording::Header &Header() { return recording.header; }
	// A signal of the page (a name and a value) that reaches the game before the next frame.
	void Signal(const std::string &name, int value);
	// A match line, on the frame just run.
	void MatchLine(const std::string &line);
	// The recording as it stands: the frames so far, with an end of the frames run, whether the run
	// quit and the saved data's hash now.
	std::string Text(bool quit, const std::string &savedDataHash) const;

	void BeginFrame(Engine::World &world, std::uint64_t frame, float &realSeconds, std::vector<Engine::InputEvent> &input) override;

private:
	Engine::World &world;
	Recording recording;
	std::vector<std::pair<std::string, int>> signals;
	std::optional<Recording::Screen> screen;
	float seconds = 0;
};

}  // namespace Sim
