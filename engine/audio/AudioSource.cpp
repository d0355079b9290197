/*
 * Turns a source's settings into voices on the world's audio system and keeps its own record of
 * what plays. What it reports comes from the world's clock, not from the output, so it reads the
 * same with no sound attached. Disabling and destroying both end in Stop, which can safely run
 * twice because the ids are cleared.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::Play()
{
	if (!clip.IsSet() || !IsActiveAndEnabled())
		return;
	AudioSystem &audio = GetWorld().GetAudio();
	// Voice 0 means none and is ignored by the system, so a first Play needs no check.
	audio.Stop(voice);
	voice = audio.Start({0, GetObject().Serial(), clip.name, clip.file, group, volume, loop, false});
	playing = true;
	startedAt = GetWorld().GetTime().unscaledTime;
	startedFrame = GetWorld().GetTime().frameCount;
}

void AudioSource::Stop()
{
	StopVoices();
	playing = false;
}

void AudioSource::StopVoices()
{
	AudioSystem &audio = GetWorld().GetAudio();
	if (voice)
		audio.Stop(voice);
	voice = 0;
	for (const Shot &shot : shots)
		audio.Stop(shot.voice);
	shots.clear();
}

void AudioSource::PlayOneShot(const AudioClip &shot, float volumeScale)
{
	if (!shot.IsSet() || !IsActiveAndEnabled())
		return;
	const double now = GetWorld().GetTime().unscaledTime;
	std::erase_if(shots, [now](const Shot &s) { return s.endsAt <= now; });
	const float level = std::clamp(volume * volumeScale, 0.0f, 1.0f);
	const std::uint64_t id = GetWorld().GetAudio().Start({0, GetObject().Serial(), shot.name, shot.file, group, level, false, true});
	shots.push_back({id, now + std::max(0.0f, shot.length)});
}

bool AudioSource::IsPlaying() const
{
	if (!playing)
		return false;
	if (loop)
		return true;
	const Time &time = GetWorld().GetTime();
	if (clip.length > 0)
		return time.unscaledTime - startedAt < clip.length;
	// A clip without a positive length counts as playing just during the frame it started in.
	return time.frameCount == startedFrame;
}

float AudioSource::PlayTime() const
{
	if (!playing)
		return 0;
	const auto elapsed = static_cast<float>(GetWorld().GetTime().unscaledTime - startedAt);
	if (clip.length <= 0)
		return 0;
	// Five seconds into a 2 s clip this gives 1 when looping and 2 when not.
	return loop ? std::fmod(elapsed, clip.length) : std::min(elapsed, clip.length);
}

void AudioSource::SetVolume(float value)
{
	// std::clamp would let a NaN through.
	volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
	GetWorld().GetAudio().SetVolume(voice, volume);
}

void AudioSource::OnEnable()
{
	if (playOnAwake)
		Play();
}

void AudioSource::OnDisable()
{
	Stop();
}

void AudioSource::OnDestroy()
{
	Stop();
}

}  // namespace Engine
