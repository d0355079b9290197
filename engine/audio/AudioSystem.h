#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Log;

// The world's sound: the mixer and the attached output. Without an output, sources still keep their
// playing state, so game logic behaves the same with or without sound.
class AudioSystem {
public:
	// Sound for a world; failures go to its log.
	explicit AudioSystem(Log &log) : log(log), mixer(*this) {}

	// The mixer with its group levels.
	AudioMixer &Mixer() { return mixer; }
	// Attaches an output (replacing the one before) and tells it the group levels; returns it.
	AudioOutput &AttachOutput(std::unique_ptr<AudioOutput> output);
	// Attaches a new output of type T made from args.
	template <class T, class... Args>
	T &AttachOutput(Args &&...args)
	{
		auto owned = std::make_unique<T>(std::forward<Args>(args)...);
		T &ref = *owned;
		AttachOutput(std::unique_ptr<AudioOutput>(std::move(owned)));
		return ref;
	}
	// Removes the output (one that must go before its device does); sources keep their state.
	void DetachOutput() { output.reset(); }
	// The attached output, or null.
	AudioOutput *Output() const { return output.get(); }

	// Starts a voice on the output (sources call this); returns its id.
	std::uint64_t Start(AudioVoice voice);
	// Stops a voice.
	void Stop(std::uint64_t voiceId);
	// Changes a voice's volume.
	void SetVolume(std::uint64_t voiceId, float volume);

	// The log the mixer reports bad parameters to.
	Log &GetLog() { return log; }

private:
	friend class AudioMixer;
	void LevelChanged(AudioGroup group, float db);

	Log &log;
	AudioMixer mixer;
	std::unique_ptr<AudioOutput> output;
	std::uint64_t nextVoice = 0;
};

}  // namespace Engine
