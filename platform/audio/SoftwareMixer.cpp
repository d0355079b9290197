#include "platform/audio/SoftwareMixer.h"

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// Where the limiter aims: 2% under the ceiling.
constexpr float threshold = SoftwareMixer::ceiling * 0.98f;
}  // namespace

SoftwareMixer::SoftwareMixer(int outputRate) : rate(outputRate > 0 ? outputRate : 44100)
{
	// 2 ms of look-ahead; the gain settles within it and recovers over about 150 ms.
	lookahead = std::max(1, rate / 500);
	delayed.assign(static_cast<std::size_t>(lookahead) * 2, 0.0f);
	needed.assign(static_cast<std::size_t>(lookahead), 1.0f);
	attack = 1.0f - std::exp(-5.0f / static_cast<float>(lookahead));
	release = 1.0f - std::exp(-1.0f / (0.15f * static_cast<float>(rate)));
}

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
	Limit(out, frames);
	for (int i = 0; i < frames * 2; ++i)
		peak = std::max(peak, std::abs(out[i]));
	maxPeak = std::max(maxPeak, peak);
}

void SoftwareMixer::Limit(float *out, int frames)
{
	const auto window = static_cast<std::size_t>(lookahead);
	for (int i = 0; i < frames; ++i) {
		float &l = out[2 * i];
		float &r = out[2 * i + 1];
		const float inL = l * headroom, inR = r * headroom;
		const float loudest = std::max(std::abs(inL), std::abs(inR));
		// Aimed a little under the ceiling, so that the gain's last approach never reaches the clamp below.
		const float need = loudest > threshold ? threshold / loudest : 1.0f;
		// The smallest gain that the new frame or any frame still inside the look-ahead needs: the gain
		// heads there while each of them waits its turn to leave.
		const float target = std::min(need, *std::min_element(needed.begin(), needed.end()));
		gain += (target - gain) * (target < gain ? attack : release);
		l = delayed[2 * cursor] * gain;
		r = delayed[2 * cursor + 1] * gain;
		delayed[2 * cursor] = inL;
		delayed[2 * cursor + 1] = inR;
		needed[cursor] = need;
		cursor = (cursor + 1) % window;
		// A safety net only: the gain has settled below the ceiling by the time a loud frame leaves.
		l = std::clamp(l, -ceiling, ceiling);
		r = std::clamp(r, -ceiling, ceiling);
	}
}

float SoftwareMixer::TakePeak()
{
	const float value = peak;
	peak = 0;
	return value;
}

}  // namespace Platform
