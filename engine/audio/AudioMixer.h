#pragma once

#include "engine/audio/AudioGroup.h"

#include <string>

namespace Engine {

class AudioSystem;

// The mixer: a level in dB per group, set through its exposed parameters "MusicVolume" (the music group)
// and "EffectsVolume" (the effects group). Levels are kept within -80 dB (silence) and +20 dB.
class AudioMixer {
public:
	static constexpr const char *MusicVolume = "MusicVolume";
	static constexpr const char *EffectsVolume = "EffectsVolume";
	static constexpr float MinDb = -80;
	static constexpr float MaxDb = 20;

	// A mixer telling the system's output about level changes.
	explicit AudioMixer(AudioSystem &system) : system(system) {}

	// Sets an exposed parameter in dB; false (logged) for an unknown name or a value that is not a number.
	bool SetFloat(const std::string &name, float db);
	// Reads an exposed parameter; false for an unknown name.
	bool GetFloat(const std::string &name, float &db) const;
	// A group's level in dB.
	float Level(AudioGroup group) const { return group == AudioGroup::Music ? musicDb : effectsDb; }
	// A group's level as a gain factor (0 at -80 dB, 1 at 0 dB).
	float Gain(AudioGroup group) const { return DbToGain(Level(group)); }
	// A level in dB as a gain factor (0 at or below -80 dB).
	static float DbToGain(float db);

private:
	AudioSystem &system;
	float musicDb = 0;
	float effectsDb = 0;
};

}  // namespace Engine
