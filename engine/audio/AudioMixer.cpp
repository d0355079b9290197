/*
 * Keeps a decibel level for each of the two audio groups, set and read by parameter name, and
 * passes every accepted change to the audio system.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AudioMixer::DbToGain(float db)
{
	// Each 20 dB less divides the gain by ten, until MinDb cuts it to full silence.
	return db <= MinDb ? 0.0f : std::pow(10.0f, db / 20);
}

bool AudioMixer::SetFloat(const std::string &name, float db)
{
	float *level = name == MusicVolume ? &musicDb : name == EffectsVolume ? &effectsDb : nullptr;
	if (!level) {
		system.GetLog().Error("Unknown mixer parameter \"" + name + "\"");
		return false;
	}
	// Clamping would let NaN through, since its comparisons are all false.
	if (std::isnan(db)) {
		system.GetLog().Error("Mixer parameter \"" + name + "\" set to a value that is not a number; kept");
		return false;
	}
	*level = std::clamp(db, MinDb, MaxDb);
	system.LevelChanged(name == MusicVolume ? AudioGroup::Music : AudioGroup::Effects, *level);
	return true;
}

bool AudioMixer::GetFloat(const std::string &name, float &db) const
{
	if (name == MusicVolume)
		db = musicDb;
	else if (name == EffectsVolume)
		db = effectsDb;
	else
		return false;
	return true;
}

}  // namespace Engine
