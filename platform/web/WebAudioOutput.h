#pragma once

#include "engine/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoftwareMixer.h"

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
// per frame. The page starts the sound on the first touch, click or key, and suspends it while hidden.
class WebAudioOutput : public Engine::AudioOutput {
public:
	// Stereo at 44.1 kHz; clips come from "<soundsFolder>/<clip>.ogg". Without audio it stays silent and says so.
	WebAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log);
	~WebAudioOutput() override;
	WebAudioOutput(const WebAudioOutput &) = delete;
	WebAudioOutput &operator=(const WebAudioOutput &) = delete;

	void Play(const Engine::AudioVoice &voice, float groupDb) override;
	void Stop(std::uint64_t voiceId) override;
	void SetVolume(std::uint64_t voiceId, float volume) override;
	void SetGroupLevel(Engine::AudioGroup group, float db) override;

	// Mixes and queues the buffers that finished playing; call once per frame.
	void Pump();
	bool IsOpen() const { return context != nullptr; }
	float MaxPeak() const { return mixer.MaxPeak(); }

	static constexpr int Rate = 44100;
	// Frames per buffer and buffers in the queue: about 90 ms of sound ahead of the speaker.
	static constexpr int BufferFrames = 1024;
	static constexpr int Buffers = 4;

private:
	void Fill(unsigned buffer);

	ClipLibrary clips;
	SoftwareMixer mixer;
	void *device = nullptr;
	void *context = nullptr;
	unsigned source = 0;
	std::array<unsigned, Buffers> buffers{};
	std::vector<float> mixed;
	std::vector<std::int16_t> pcm;
};

}  // namespace Platform
