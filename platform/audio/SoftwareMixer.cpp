#include "platform/audio/SoftwareMixer.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void SoftwareMixer::Play(std::uint64_t id, std::shared_ptr<const PcmClip> clip, Engine::AudioGroup group, float volume, bool loop)
{
	Stop(id);
	if (!clip || clip->Frames() == 0 || clip->sampleRate <= 0)
		return;
	voices.push_back({id, std::move(clip), group, std::clamp(volume, 0.0f, 1.0f), loop, 0.0});
}

void SoftwareMixer::Stop(std::uint64_t id)
{
	std::erase_if(voices, [id](const Voice &v) { return v.id == id; });
}

void SoftwareMixer::SetVolume(std::uint64_t id, float volume)
{
	for (Voice &v : voices)
		if (v.id == id)
			v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoftwareMixer::SetGroupGain(Engine::AudioGroup group, float gain)
{
	Gain(group) = std::max(0.0f, gain);
}

void SoftwareMixer::Mix(float *out, int frames)
{
	std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
	for (Voice &v : voices) {
		const PcmClip &clip = *v.clip;
		const float gain = v.volume * Gain(v.group) / 32768.0f;
		const double step = static_cast<double>(clip.sampleRate) / rate;
		const std::size_t length = clip.Frames();
		const std::size_t stereo = clip.channels >= 2 ? 1 : 0;
		const auto channels = static_cast<std::size_t>(clip.channels);
		for (int i = 0; i < frames; ++i) {
			if (v.position >= static_cast<double>(length)) {
				if (!v.loop)
					break;
				v.position = std::fmod(v.position, static_cast<double>(length));
			}
			// Linear between the two nearest frames (the last frame of a loop leads back to the first).
			const auto at = static_cast<std::size_t>(v.position);
			const auto t = static_cast<float>(v.position - static_cast<double>(at));
			const std::size_t next = at + 1 < length ? at + 1 : (v.loop ? 0 : at);
			const float l = Engine::Lerp(clip.samples[at * channels], clip.samples[next * channels], t);
			const float r = Engine::Lerp(clip.samples[at * channels + stereo], clip.samples[next * channels + stereo], t);
			out[2 * i] += l * gain;
			out[2 * i + 1] += r * gain;
			v.position += step;
		}
	}
	std::erase_if(voices, [](const Voice &v) { return !v.loop && v.position >= static_cast<double>(v.clip->Frames()); });
	for (int i = 0; i < frames * 2; ++i) {
		out[i] = std::clamp(out[i], -1.0f, 1.0f);
		peak = std::max(peak, std::abs(out[i]));
	}
	maxPeak = std::max(maxPeak, peak);
}

float SoftwareMixer::TakePeak()
{
	const float value = peak;
	peak = 0;
	return value;
}

}  // namespace Platform
