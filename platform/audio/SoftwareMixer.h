#pragma once

#include "engine/audio/AudioGroup.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

// Decoded sound: 16-bit samples, interleaved when stereo.
struct PcmClip {
	int sampleRate = 44100;
	int channels = 1;
	std::vector<std::int16_t> samples;
	// Frames (one sample per channel).
	std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Mixes playing voices into interleaved stereo floats at one output rate: each voice at its own volume
// times its group's gain, resampled from the clip's rate, looping or ending with its clip. Not
// thread-safe: a backend calls it under its own audio lock.
class SoftwareMixer {
public:
	explicit SoftwareMixer(int outputRate = 44100) : rate(outputRate > 0 ? outputRate : 44100) {}

	// Starts a voice (a voice of the same id is replaced).
	void Play(std::uint64_t id, std::shared_ptr<const PcmClip> clip, Engine::AudioGroup group, float volume, bool loop);
	void Stop(std::uint64_t id);
	void SetVolume(std::uint64_t id, float volume);
	// A group's gain factor (from the mixer's dB level).
	void SetGroupGain(Engine::AudioGroup group, float gain);

	// Writes frames of stereo output (overwriting out), dropping voices whose clip ended.
	void Mix(float *out, int frames);
	// The loudest absolute sample mixed since the last call.
	float TakePeak();
	// The loudest absolute sample mixed so far.
	float MaxPeak() const { return maxPeak; }
	int Voices() const { return static_cast<int>(voices.size()); }
	int OutputRate() const { return rate; }

private:
	struct Voice {
		std::uint64_t id;
		std::shared_ptr<const PcmClip> clip;
		Engine::AudioGroup group;
		float volume;
		bool loop;
		double position;
	};
	float &Gain(Engine::AudioGroup group) { return group == Engine::AudioGroup::Music ? musicGain : effectsGain; }

	int rate;
	std::vector<Voice> voices;
	float musicGain = 1, effectsGain = 1;
	float peak = 0, maxPeak = 0;
};

}  // namespace Platform
