/*
 * Opens an SDL audio device whose thread pulls sound from the inherited Mix through a static
 * callback. A device id of zero means none opened, and Lock and Unlock then do nothing.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include "engine/Log.h"

#include <SDL2/SDL.h>

#include <string>

namespace Platform {

SdlAudioOutput::SdlAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log) : MixedAudioOutput(std::move(soundsFolder), log, 44100)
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
	// Allowing no changes makes SDL convert for the hardware, so the callback keeps the wanted
	// format.
	device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
	if (!device) {
		log.Warning(std::string("No sound: ") + SDL_GetError());
		return;
	}
	// SDL opens devices paused; the callback starts running here.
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
	// A stereo frame is two floats, so 8192 bytes are 1024 frames.
	output.Mix(reinterpret_cast<float *>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOutput::Lock()
{
	if (device)
		SDL_LockAudioDevice(device);
}

void SdlAudioOutput::Unlock()
{
	if (device)
		SDL_UnlockAudioDevice(device);
}

}  // namespace Platform
