#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioVoice.h"

#include <cstdint>

namespace Engine {

// A sound backend (the desktop's mixer, the browser's audio or the headless recorder). The engine tells it
// what starts and stops and the level of each group in dB; the backend applies the group level to its voices.
class AudioOutput {
public:
	virtual ~AudioOutput() = default;
	// Starts a voice.
	virtual void Play(const AudioVoice &voice, float groupDb) = 0;
	// Stops a voice (ignore ids that are not playing).
	virtual void Stop(std::uint64_t voiceId) = 0;
	// Changes a playing voice's own volume.
	virtual void SetVolume(std::uint64_t voiceId, float volume) = 0;
	// Changes a group's level in dB (-80 is silence).
	virtual void SetGroupLevel(AudioGroup group, float db) = 0;
};

}  // namespace Engine
