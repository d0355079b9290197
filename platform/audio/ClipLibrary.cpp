/*
 * Turns a clip name into decoded samples and keeps each result, so later calls share one PcmClip
 * and do not touch the disk. Failures are kept as null in the same map, which is why a file
 * arriving later stays silent until ForgetMissing is called.
 */
#include "platform/audio/ClipLibrary.h"

#include "engine/Log.h"

#include <stb/stb_vorbis.h>

#include <cstdlib>

namespace Platform {

std::shared_ptr<const PcmClip> ClipLibrary::Decode(const std::filesystem::path &file)
{
	int channels = 0, sampleRate = 0;
	short *samples = nullptr;
	const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &sampleRate, &samples);
	if (frames <= 0 || !samples || channels <= 0 || sampleRate <= 0) {
		// stb_vorbis allocates the samples with malloc, so they are released with free, which also
		// accepts a null pointer.
		std::free(samples);
		return nullptr;
	}
	auto clip = std::make_shared<PcmClip>();
	clip->channels = channels;
	clip->sampleRate = sampleRate;
	// The frame count is per channel, so 1000 stereo frames copy 2000 interleaved values.
	clip->samples.assign(samples, samples + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
	std::free(samples);
	return clip;
}

std::shared_ptr<const PcmClip> ClipLibrary::Get(const std::string &clip)
{
	if (auto it = clips.find(clip); it != clips.end())
		return it->second;
	std::shared_ptr<const PcmClip> decoded;
	// A clip name is a file name: one with folders or dots in it could point outside the sounds folder.
	const bool plainName = !clip.empty() && clip.find_first_of("/\\") == std::string::npos && clip != "." && clip != "..";
	const std::filesystem::path file = folder / (clip + ".ogg");
	if (!plainName)
		log.Warning("Audio clip \"" + clip + "\" is not a plain name; silent");
	else if (!std::filesystem::exists(file)) {
		if (!awaiting)
			log.Warning("Audio clip \"" + clip + "\" has no file " + file.filename().string() + "; silent");
	} else if (!(decoded = Decode(file)))
		log.Warning("Audio clip \"" + clip + "\" does not decode as Ogg Vorbis; silent");
	clips.emplace(clip, decoded);
	return decoded;
}

void ClipLibrary::ForgetMissing()
{
	// From here on a file that is still missing is logged by the next Get.
	awaiting = false;
	std::erase_if(clips, [](const auto &entry) { return entry.second == nullptr; });
}

}  // namespace Platform
