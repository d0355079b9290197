#pragma once

#include "engine/audio/AudioGroup.h"

#include <cstddef>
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
// times its group's gain, resampled from the clip's rate, looping or ending with its clip. The sum is
// taken down by a fixed headroom and passes a look-ahead limiter, so that however many voices sound
// at once the output stays at or below the ceiling without clipping. Not thread-safe: a backend
// calls it under its own audio lock.
class SoftwareMixer {
public:
	// The fixed gain of the summed voices (-3 dB), so that a few loud voices together rarely need the limiter.
	static constexpr float headroom = 0.70794578f;
	// The loudest sample the output ever holds (-1 dBFS).
	static constexpr float ceiling = 0.89125094f;

	explicit SoftwareMixer(int outputRate = 44100);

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

	// Brings the mixed frames at or below the ceiling: the gain falls smoothly ahead of a loud frame
	// (the output is late by the look-ahead) and recovers slowly after it.
	void Limit(float *out, int frames);

	int rate;
	std::vector<Voice> voices;
	// The limiter: frames waiting out the look-ahead, the gain each of them needs, and the gain applied.
	int lookahead;
	std::vector<float> delayed;
	std::vector<float> needed;
	std::size_t cursor = 0;
	float gain = 1;
	float attack, release;
	float musicGain = 1, effectsGain = 1;
	float peak = 0, maxPeak = 0;
};

}  // namespace Platform
