#include "platform/web/WebAudioOutput.h"

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace Platform {

WebAudioOutput::WebAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log)
	: clips(std::move(soundsFolder), log), mixer(Rate), mixed(static_cast<std::size_t>(2 * BufferFrames)), pcm(static_cast<std::size_t>(2 * BufferFrames))
{
	ALCdevice *dev = alcOpenDevice(nullptr);
	ALCcontext *ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
	if (!ctx || !alcMakeContextCurrent(ctx)) {
		log.Warning("No sound: the browser gave no audio output");
		if (ctx)
			alcDestroyContext(ctx);
		if (dev)
			alcCloseDevice(dev);
		return;
	}
	device = dev;
	context = ctx;
	alGenSources(1, &source);
	alGenBuffers(Buffers, buffers.data());
	for (unsigned buffer : buffers)
		Fill(buffer);
	alSourceQueueBuffers(source, Buffers, buffers.data());
	alSourcePlay(source);
}

WebAudioOutput::~WebAudioOutput()
{
	if (!context)
		return;
	alSourceStop(source);
	alDeleteSources(1, &source);
	alDeleteBuffers(Buffers, buffers.data());
	alcMakeContextCurrent(nullptr);
	alcDestroyContext(static_cast<ALCcontext *>(context));
	alcCloseDevice(static_cast<ALCdevice *>(device));
}

void WebAudioOutput::Fill(unsigned buffer)
{
	mixer.Mix(mixed.data(), BufferFrames);
	for (std::size_t i = 0; i < mixed.size(); ++i)
		pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
	alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), Rate);
}

void WebAudioOutput::Pump()
{
	if (!context)
		return;
	ALint done = 0;
	alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
	for (; done > 0; --done) {
		ALuint buffer = 0;
		alSourceUnqueueBuffers(source, 1, &buffer);
		Fill(buffer);
		alSourceQueueBuffers(source, 1, &buffer);
	}
	// A queue that ran dry (a long frame) stops the source: start it again.
	ALint state = 0;
	alGetSourcei(source, AL_SOURCE_STATE, &state);
	if (state != AL_PLAYING)
		alSourcePlay(source);
}

void WebAudioOutput::Play(const Engine::AudioVoice &voice, float groupDb)
{
	mixer.SetGroupGain(voice.group, Engine::AudioMixer::DbToGain(groupDb));
	mixer.Play(voice.id, clips.Get(voice.clip), voice.group, voice.volume, voice.loop);
}

void WebAudioOutput::Stop(std::uint64_t voiceId)
{
	mixer.Stop(voiceId);
}

void WebAudioOutput::SetVolume(std::uint64_t voiceId, float volume)
{
	mixer.SetVolume(voiceId, volume);
}

void WebAudioOutput::SetGroupLevel(Engine::AudioGroup group, float db)
{
	mixer.SetGroupGain(group, Engine::AudioMixer::DbToGain(db));
}

}  // namespace Platform
