#pragma once

#include "engine/FrameTap.h"
#include "session/Recording.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Engine {
class World;
}

namespace Sim {

// Plays a recording back into a world: each frame gets its recorded real seconds, input (whatever
// the session or a person queued instead is dropped), screen and the page's signals, and the clock
// moves as it did. Compares the match lines as they come, and the saved data at the end, with the
// recorded ones, and keeps the first difference.
class RunReplayer : public Engine::FrameTap {
public:
	RunReplayer(Engine::World &world, const Recording &recording);
	~RunReplayer() override;
	RunReplayer(const RunReplayer &) = delete;
	RunReplayer &operator=(const RunReplayer &) = delete;

	// The last frame of the recording.
	std::uint64_t EndFrame() const { return recording.end.frames; }
	// Whether every recorded frame has run.
	bool Done() const;
	// The value a page signal had after a frame (fallback before any): what the page told the game
	// between that frame and the next.
	int SignalValue(const std::string &name, std::uint64_t afterFrame, int fallback) const;
	// Called with each signal as its frame begins (the page's pause, for one).
	void OnSignal(std::function<void(const std::string &, int)> handler) { signalHandler = std::move(handler); }

	// A match line of the replay, on the frame just run.
	void MatchLine(const std::string &line);
	// After each frame: a recorded match line whose frame has passed without one is a difference.
	void CheckMissing();
	// At the end: lines left over and the saved data's hash.
	void Finish(const std::string &savedDataHash);
	// Whether everything matched so far.
	bool Same() const { return !difference; }
	// The closing line: {"replay":{"same":true,...}} or the first difference's frame and what parted.
	std::string Verdict() const;

	void BeginFrame(Engine::World &world, std::uint64_t frame, float &realSeconds, std::vector<Engine::InputEvent> &input) override;

private:
	void Differ(std::uint64_t frame, std::string what, std::string recorded, std::string replayed, int match);

	struct Difference {
		std::uint64_t frame = 0;
		int match = 0;
		std::string what;
		std::string recorded;
		std::string replayed;
	};

	Engine::World &world;
	const Recording &recording;
	std::size_t nextFrame = 0;
	float seconds;
	std::optional<Recording::Screen> screen;
	std::map<std::string, std::map<std::uint64_t, int>> signalFrames;
	std::function<void(const std::string &, int)> signalHandler;
	std::size_t matchesSeen = 0;
	std::optional<Difference> difference;
};

}  // namespace Sim
