/*
 * Passes voices from the engine to a software mixer, taking the lock around each mixer call. While
 * holding is set, plays queue up, and stops and volume changes are applied to the queue as well,
 * so StartHeldPlays starts them in their latest state. Looped voices whose clip is missing are
 * kept in waiting until ForgetMissingClips can start them.
 */
#include "platform/audio/MixedAudioOutput.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

#include <utility>

namespace Platform {

class MixedAudioOutput::Hold {
public:
	explicit Hold(MixedAudioOutput &output) : output(output) { output.Lock(); }
	~Hold() { output.Unlock(); }
	Hold(const Hold &) = delete;
	Hold &operator=(const Hold &) = delete;

private:
	MixedAudioOutput &output;
};

void MixedAudioOutput::Play(const Engine::AudioVoice &voice, float groupDb)
{
	if (holding) {
		held.push_back({voice, groupDb});
		return;
	}
	// Decoding happens here, outside the lock, so the device never waits for a file.
	auto clip = clips.Get(voice.clip);
	waiting.erase(voice.id);
	// Only loops wait for their file: a one-shot sound started after the download would come long
	// after its moment.
	if (!clip && voice.loop)
		waiting.emplace(voice.id, Waiting{voice.clip, voice.group, voice.volume});
	Hold hold(*this);
	mixer.SetGroupGain(voice.group, Engine::AudioMixer::DbToGain(groupDb));
	mixer.Play(voice.id, std::move(clip), voice.group, voice.volume, voice.loop);
}

void MixedAudioOutput::StartHeldPlays()
{
	// Cleared first, or Play would queue each voice again.
	holding = false;
	for (const Held &play : std::exchange(held, {}))
		Play(play.voice, play.groupDb);
}

void MixedAudioOutput::Stop(std::uint64_t voiceId)
{
	waiting.erase(voiceId);
	std::erase_if(held, [voiceId](const Held &play) { return play.voice.id == voiceId; });
	Hold hold(*this);
	mixer.Stop(voiceId);
}

void MixedAudioOutput::SetVolume(std::uint64_t voiceId, float volume)
{
	if (const auto it = waiting.find(voiceId); it != waiting.end())
		it->second.volume = volume;
	for (Held &play : held)
		if (play.voice.id == voiceId)
			play.voice.volume = volume;
	Hold hold(*this);
	mixer.SetVolume(voiceId, volume);
}

void MixedAudioOutput::SetGroupLevel(Engine::AudioGroup group, float db)
{
	// Play sets the group's gain from groupDb, so an old level left here would undo this one when
	// the held play starts.
	for (Held &play : held)
		if (play.voice.group == group)
			play.groupDb = db;
	Hold hold(*this);
	mixer.SetGroupGain(group, Engine::AudioMixer::DbToGain(db));
}

void MixedAudioOutput::ForgetMissingClips()
{
	clips.ForgetMissing();
	for (auto it = waiting.begin(); it != waiting.end();) {
		auto clip = clips.Get(it->second.clip);
		if (!clip) {
			++it;
			continue;
		}
		// Taken after decoding and released at the end of each pass, so the lock is not held while
		// a file is read.
		Hold hold(*this);
		mixer.Play(it->first, std::move(clip), it->second.group, it->second.volume, true);
		it = waiting.erase(it);
	}
}

float MixedAudioOutput::TakePeak()
{
	Hold hold(*this);
	return mixer.TakePeak();
}

float MixedAudioOutput::MaxPeak()
{
	Hold hold(*this);
	return mixer.MaxPeak();
}

}  // namespace Platform
