#pragma once

#include "engine/audio/AudioOutput.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// A sound output without speakers: records every voice started, with the level it would be heard at,
// and keeps the group levels, so tests can check what played and how loud.
class HeadlessAudioOutput : public Engine::AudioOutput {
public:
	// One voice as it started.
	struct Played {
		std::uint64_t voice = 0;
		std::uint64_t source = 0;
		std::string clip;
		Engine::AudioGroup group = Engine::AudioGroup::Effects;
		float volume = 1;
		// The group's level in dB when it started, and the resulting gain (volume times the group's gain).
		float groupDb = 0;
		float level = 1;
		bool loop = false;
		bool oneShot = false;
	};

	void Play(const Engine::AudioVoice &voice, float groupDb) override;
	void Stop(std::uint64_t voiceId) override;
	void SetVolume(std::uint64_t voiceId, float volume) override;
	void SetGroupLevel(Engine::AudioGroup group, float db) override;

	// Every voice started, oldest first.
	const std::vector<Played> &History() const { return history; }
	// How many voices of a clip were started.
	int CountOf(const std::string &clip) const;
	// The last voice started of a clip, or null.
	const Played *LastOf(const std::string &clip) const;
	// Whether a voice was started and not stopped (a once clip counts until it is stopped).
	bool IsActive(std::uint64_t voiceId) const;
	// A group's current level in dB.
	float GroupDb(Engine::AudioGroup group) const { return group == Engine::AudioGroup::Music ? musicDb : effectsDb; }
	// What a voice would be heard at now (its volume times its group's gain), 0 when not active.
	float CurrentLevel(std::uint64_t voiceId) const;
	// Forgets the history (active voices stay).
	void ClearHistory() { history.clear(); }

private:
	struct Active {
		std::uint64_t voice;
		Engine::AudioGroup group;
		float volume;
	};
	std::vector<Played> history;
	std::vector<Active> active;
	float musicDb = 0;
	float effectsDb = 0;
};

}  // namespace Platform
