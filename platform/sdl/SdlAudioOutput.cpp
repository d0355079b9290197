#include "platform/sdl/SdlAudioOutput.h"

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

#include <SDL2/SDL.h>

#include <string>

namespace Platform {

namespace {
// Holds the device's lock for a scope, so the audio thread never mixes a half-changed voice list.
class DeviceLock {
public:
	explicit DeviceLock(unsigned device) : device(device)
	{
		if (device)
			SDL_LockAudioDevice(device);
	}
	~DeviceLock()
	{
		if (device)
			SDL_UnlockAudioDevice(device);
	}
	DeviceLock(const DeviceLock &) = delete;
	DeviceLock &operator=(const DeviceLock &) = delete;

private:
	unsigned device;
};
}  // namespace

SdlAudioOutput::SdlAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log) : clips(std::move(soundsFolder), log), mixer(44100)
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
		log.Warning(std::string("No sound: ") + SDL_GetError());
		return;
	}
	SDL_AudioSpec want{};
	want.freq = 44100;
	want.format = AUDIO_F32SYS;
	want.channels = 2;
	want.samples = 1024;
	want.callback = &SdlAudioOutput::Callback;
	want.userdata = this;
	SDL_AudioSpec got{};
	device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
	if (!device) {
		log.Warning(std::string("No sound: ") + SDL_GetError());
		return;
	}
	SDL_PauseAudioDevice(device, 0);
}

SdlAudioOutput::~SdlAudioOutput()
{
	if (device)
		SDL_CloseAudioDevice(device);
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void *self, unsigned char *stream, int bytes)
{
	auto &output = *static_cast<SdlAudioOutput *>(self);
	output.mixer.Mix(reinterpret_cast<float *>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::Play(const Engine::AudioVoice &voice, float groupDb)
{
	// Decoding happens here, outside the lock, so the audio thread never waits for a file.
	auto clip = clips.Get(voice.clip);
	DeviceLock lock(device);
	mixer.SetGroupGain(voice.group, Engine::AudioMixer::DbToGain(groupDb));
	mixer.Play(voice.id, std::move(clip), voice.group, voice.volume, voice.loop);
}

void SdlAudioOutput::Stop(std::uint64_t voiceId)
{
	DeviceLock lock(device);
	mixer.Stop(voiceId);
}

void SdlAudioOutput::SetVolume(std::uint64_t voiceId, float volume)
{
	DeviceLock lock(device);
	mixer.SetVolume(voiceId, volume);
}

void SdlAudioOutput::SetGroupLevel(Engine::AudioGroup group, float db)
{
	DeviceLock lock(device);
	mixer.SetGroupGain(group, Engine::AudioMixer::DbToGain(db));
}

float SdlAudioOutput::TakePeak()
{
	DeviceLock lock(device);
	return mixer.TakePeak();
}

float SdlAudioOutput::MaxPeak()
{
	DeviceLock lock(device);
	return mixer.MaxPeak();
}

}  // namespace Platform
