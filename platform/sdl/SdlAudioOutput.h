#pragma once

#include "engine/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoftwareMixer.h"

#include <cstdint>
#include <filesystem>

namespace Engine {
class Log;
}

namespace Platform {

// The engine's sound on an SDL audio device: clips decoded from the sounds folder, mixed in SDL's
// audio thread at the mixer's group levels. Without a device it stays silent and says so once.
class SdlAudioOutput : public Engine::AudioOutput {
public:
	// Opens the default device (stereo floats, 44.1 kHz); clips come from "<soundsFolder>/<clip>.ogg".
	SdlAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log);
	~SdlAudioOutput() override;
	SdlAudioOutput(const SdlAudioOutput &) = delete;
	SdlAudioOutput &operator=(const SdlAudioOutput &) = delete;

	void Play(const Engine::AudioVoice &voice, float groupDb) override;
	void Stop(std::uint64_t voiceId) override;
	void SetVolume(std::uint64_t voiceId, float volume) override;
	void SetGroupLevel(Engine::AudioGroup group, float db) override;

	// Whether a device is open.
	bool IsOpen() const { return device != 0; }
	// The loudest sample the device was given since the last call, and in the whole run (test hooks).
	float TakePeak();
	float MaxPeak();

private:
	static void Callback(void *self, unsigned char *stream, int bytes);

	ClipLibrary clips;
	SoftwareMixer mixer;
	unsigned device = 0;
};

}  // namespace Platform
