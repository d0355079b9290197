/*
 * Keeps two records instead of making sound: a history of voices as they started, and the voices
 * still active. Volume and group changes affect only the present level, so history entries keep
 * their starting values.
 */
#include "platform/headless/HeadlessAudioOutput.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace Platform {

void HeadlessAudioOutput::Play(const Engine::AudioVoice &voice, float groupDb)
{
	// Sets the level for the whole group, so voices already active in it change too.
	SetGroupLevel(voice.group, groupDb);
	history.push_back(
		{voice.id, voice.source, voice.clip, voice.group, voice.volume, groupDb, voice.volume * Engine::AudioMixer::DbToGain(groupDb), voice.loop, voice.oneShot});
	active.push_back({voice.id, voice.group, voice.volume});
}

void HeadlessAudioOutput::Stop(std::uint64_t voiceId)
{
	// Without this call a voice stays active, as nothing here ends it by time.
	std::erase_if(active, [&](const Active &a) { return a.voice == voiceId; });
}

void HeadlessAudioOutput::SetVolume(std::uint64_t voiceId, float volume)
{
	for (Active &a : active)
		if (a.voice == voiceId)
			a.volume = volume;
}

void HeadlessAudioOutput::SetGroupLevel(Engine::AudioGroup group, float db)
{
	(group == Engine::AudioGroup::Music ? musicDb : effectsDb) = db;
}

int HeadlessAudioOutput::CountOf(const std::string &clip) const
{
	return static_cast<int>(std::count_if(history.begin(), history.end(), [&](const Played &p) { return p.clip == clip; }));
}

const HeadlessAudioOutput::Played *HeadlessAudioOutput::LastOf(const std::string &clip) const
{
	// Searches from the newest back. The pointer goes into history, so a later Play or
	// ClearHistory can invalidate it.
	for (auto it = history.rbegin(); it != history.rend(); ++it)
		if (it->clip == clip)
			return &*it;
	return nullptr;
}

bool HeadlessAudioOutput::IsActive(std::uint64_t voiceId) const
{
	return std::any_of(active.begin(), active.end(), [&](const Active &a) { return a.voice == voiceId; });
}

float HeadlessAudioOutput::CurrentLevel(std::uint64_t voiceId) const
{
	// Uses the group's level now, not the one stored at the start.
	for (const Active &a : active)
		if (a.voice == voiceId)
			return a.volume * Engine::AudioMixer::DbToGain(GroupDb(a.group));
	return 0;
}

}  // namespace Platform
