#pragma once

#include "platform/audio/MixedAudioOutput.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

// The engine's sound in a browser: clips decoded from the sounds folder and mixed in software, streamed
// through the browser's built-in OpenAL (Web Audio) as a queue of short buffers that Pump tops up once
// per frame, as much as the frame rate needs. The browser's audio is set up only at Start, after the
// lobby's first frame (making an audio context takes a while); the page starts the sound on the first
// touch, click or key, and suspends it while hidden.
class WebAudioOutput : public MixedAudioOutput {
public:
	// Stereo at 44.1 kHz; clips come from "<soundsFolder>/<clip>.ogg". Silent until Start.
	WebAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log);
	~WebAudioOutput() override;

	// Sets up the browser's audio (without any it stays silent and says so), and starts the sounds asked
	// for so far from their beginnings: until now they waited undecoded (the first frame is in a hurry,
	// and a browser sounds nothing before the player's first gesture anyway). After the lobby's first
	// frame; later calls do nothing.
	void Start();
	// Mixes and queues the buffers that finished playing, keeping enough sound ahead of the speaker to
	// cover the longest recent gap between two calls twice over; call once per frame.
	void Pump();
	bool IsOpen() const { return context != nullptr; }
	// How often the queue ran dry so far (a gap in the sound), and how much sound is queued now.
	int Underruns() const { return underruns; }
	int QueuedMs() const { return queued * BufferFrames * 1000 / Rate; }

	static constexpr int Rate = 44100;
	// Frames per buffer (23 ms); the queue holds from MinBuffers (93 ms, at a smooth frame rate) to
	// MaxBuffers (743 ms, at a few frames a second).
	static constexpr int BufferFrames = 1024;
	static constexpr int MinBuffers = 4;
	static constexpr int MaxBuffers = 32;

private:
	// Mixes the next buffer's sound into pcm and hands it to the buffer.
	void Fill(unsigned buffer);
	// Hands what pcm holds to the buffer.
	void Upload(unsigned buffer);
	// Makes the OpenAL context on the browser's audio; false when the browser gives none.
	bool OpenDevice();

	void *device = nullptr;
	void *context = nullptr;
	unsigned source = 0;
	std::array<unsigned, MaxBuffers> buffers{};
	// Buffers not queued, ready to fill.
	std::vector<unsigned> spare;
	Engine::Log &log;
	bool started = false;
	int queued = 0;
	int underruns = 0;
	// The longest recent gap between two pumps in seconds (decaying), and when the last one ran.
	double recentGap = 0;
	double lastPump = -1;
	std::vector<float> mixed;
	std::vector<std::int16_t> pcm;
};

}  // namespace Platform
