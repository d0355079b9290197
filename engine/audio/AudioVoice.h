#pragma once

#include "engine/audio/AudioGroup.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {

// One sound an output is asked to play: a source's clip or a one-shot.
struct AudioVoice {
	// Unique in the run; stop and volume calls name it.
	std::uint64_t id = 0;
	// The creation serial of the source's object.
	std::uint64_t source = 0;
	std::string clip;
	std::filesystem::path file;
	AudioGroup group = AudioGroup::Effects;
	// The source's volume times the one-shot's scale, 0..1, before the mixer's group level.
	float volume = 1;
	bool loop = false;
	bool oneShot = false;
};

}  // namespace Engine
