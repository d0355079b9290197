#pragma once

#include "platform/audio/MixedAudioOutput.h"

#include <filesystem>

namespace Engine {
class Log;
}

namespace Platform {

// The engine's sound on an SDL audio device: clips decoded from the sounds folder, mixed in SDL's
// audio thread at the mixer's group levels. Without a device it stays silent and says so once.
class SdlAudioOutput : public MixedAudioOutput {
public:
	// Opens the default device (stereo floats, 44.1 kHz); clips come from "<soundsFolder>/<clip>.ogg".
	SdlAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log);
	~SdlAudioOutput() override;

	// Whether a device is open.
	bool IsOpen() const { return device != 0; }

protected:
	// SDL's audio thread mixes: it waits while the voices change.
	void Lock() override;
	void Unlock() override;

private:
	static void Callback(void *self, unsigned char *stream, int bytes);

	unsigned device = 0;
};

}  // namespace Platform
