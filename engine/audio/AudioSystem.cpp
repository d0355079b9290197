/*
 * Hands out voice ids and passes calls on to the output while one is attached. Ids count up from 1
 * even without an output, which leaves 0 to mean no voice.
 */
#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioOutput &AudioSystem::AttachOutput(std::unique_ptr<AudioOutput> value)
{
	output = std::move(value);
	// The new output needs the current levels now, as LevelChanged reports later changes alone.
	output->SetGroupLevel(AudioGroup::Music, mixer.Level(AudioGroup::Music));
	output->SetGroupLevel(AudioGroup::Effects, mixer.Level(AudioGroup::Effects));
	return *output;
}

std::uint64_t AudioSystem::Start(AudioVoice voice)
{
	voice.id = ++nextVoice;
	if (output)
		output->Play(voice, mixer.Level(voice.group));
	return voice.id;
}

void AudioSystem::Stop(std::uint64_t voiceId)
{
	if (output && voiceId)
		output->Stop(voiceId);
}

void AudioSystem::SetVolume(std::uint64_t voiceId, float volume)
{
	if (output && voiceId)
		output->SetVolume(voiceId, volume);
}

void AudioSystem::LevelChanged(AudioGroup group, float db)
{
	if (output)
		output->SetGroupLevel(group, db);
}

}  // namespace Engine
