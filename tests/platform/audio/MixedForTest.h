#pragma once

#include "platform/audio/MixedAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

namespace TestSupport {

// The software mixer without a device: the test takes the mix itself.
class MixedForTest : public Platform::MixedAudioOutput {
public:
	MixedForTest(std::filesystem::path soundsFolder, Engine::Log &log) : MixedAudioOutput(std::move(soundsFolder), log, 44100) {}
	// The loudest sample of the next tenth of a second of the mix.
	float Loudest()
	{
		std::vector<float> out(2 * 4410);
		Mix(out.data(), 4410);
		float loudest = 0;
		for (const float s : out)
			loudest = std::max(loudest, std::abs(s));
		return loudest;
	}
};

}  // namespace TestSupport
