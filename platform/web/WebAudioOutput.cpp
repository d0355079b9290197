#include "platform/web/WebAudioOutput.h"

#include "engine/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The page's script inside EM_JS is JavaScript, which the C++ formatter would break.
// clang-format off
// A touch, click or key before the game's sound is set up makes the page's audio context then, within
// the gesture, so that it runs at once (runtime.js); from the set-up on, the page makes none. OpenAL
// makes its own context with `new AudioContext()`: when the page has one, for that one call the
// constructor gives the page's context instead. Settled after the call: the constructor is the
// browser's again, and a page's context that OpenAL did not take is closed.
EM_JS(void, orbit_web_lend_audio_context, (), {
	Module.orbitAudioSetUp = true;
	const made = Module.orbitAudioContext;
	if (!made || made.state === 'closed')
		return;
	const had = Object.prototype.hasOwnProperty.call(window, 'AudioContext');
	const browsers = window.AudioContext;
	window.AudioContext = function () { return made; };
	Module.orbitAudioLent = function () {
		if (had)
			window.AudioContext = browsers;
		else
			delete window.AudioContext;
		Module.orbitAudioLent = null;
		if (!(typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx === made)) {
			made.close().catch(function () {});
			Module.orbitAudioContext = null;
		}
	};
});
EM_JS(void, orbit_web_settle_audio_context, (), {
	if (Module.orbitAudioLent)
		Module.orbitAudioLent();
});
// clang-format on

}  // namespace

namespace Platform {

WebAudioOutput::WebAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log)
	: MixedAudioOutput(std::move(soundsFolder), log, Rate), log(log), mixed(static_cast<std::size_t>(2 * BufferFrames)), pcm(static_cast<std::size_t>(2 * BufferFrames))
{
	HoldPlays();
}

bool WebAudioOutput::OpenDevice()
{
	orbit_web_lend_audio_context();
	ALCdevice *dev = alcOpenDevice(nullptr);
	ALCcontext *ctx = dev ? alcCreateContext(dev, nullptr) : nullptr;
	const bool current = ctx && alcMakeContextCurrent(ctx);
	orbit_web_settle_audio_context();
	if (!current) {
		if (ctx)
			alcDestroyContext(ctx);
		if (dev)
			alcCloseDevice(dev);
		return false;
	}
	device = dev;
	context = ctx;
	return true;
}

void WebAudioOutput::Start()
{
	if (std::exchange(started, true))
		return;
	if (OpenDevice()) {
		alGenSources(1, &source);
		alGenBuffers(MaxBuffers, buffers.data());
		for (int i = 0; i < MaxBuffers; ++i) {
			const unsigned buffer = buffers[static_cast<std::size_t>(i)];
			if (i < MinBuffers) {
				// Silence to start with (pcm holds zeros yet).
				Upload(buffer);
				alSourceQueueBuffers(source, 1, &buffer);
				++queued;
			} else {
				spare.push_back(buffer);
			}
		}
		alSourcePlay(source);
	} else {
		log.Warning("No sound: the browser gave no audio output");
	}
	StartHeldPlays();
}

WebAudioOutput::~WebAudioOutput()
{
	if (!context)
		return;
	alSourceStop(source);
	alDeleteSources(1, &source);
	alDeleteBuffers(MaxBuffers, buffers.data());
	alcMakeContextCurrent(nullptr);
	alcDestroyContext(static_cast<ALCcontext *>(context));
	alcCloseDevice(static_cast<ALCdevice *>(device));
}

void WebAudioOutput::Fill(unsigned buffer)
{
	Mix(mixed.data(), BufferFrames);
	for (std::size_t i = 0; i < mixed.size(); ++i)
		pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
	Upload(buffer);
}

void WebAudioOutput::Upload(unsigned buffer)
{
	alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), Rate);
}

void WebAudioOutput::Pump()
{
	if (!context)
		return;
	// Twice the longest gap between frames of the last few seconds, at least MinBuffers: a slow phone
	// or a scene load gets a longer queue, a smooth frame rate keeps the sound's delay short.
	const double now = emscripten_get_now() / 1000.0;
	if (lastPump >= 0)
		recentGap = std::max(now - lastPump, recentGap * 0.99);
	lastPump = now;
	const double bufferSeconds = static_cast<double>(BufferFrames) / Rate;
	const int wanted = std::clamp(static_cast<int>(std::ceil(2 * recentGap / bufferSeconds)) + 1, MinBuffers, MaxBuffers);

	ALint done = 0;
	alGetSourcei(source, AL_BUFFERS_PROCESSED, &done);
	if (done >= queued)
		++underruns;
	for (; done > 0; --done) {
		ALuint buffer = 0;
		alSourceUnqueueBuffers(source, 1, &buffer);
		spare.push_back(buffer);
		--queued;
	}
	while (queued < wanted && !spare.empty()) {
		const unsigned buffer = spare.back();
		spare.pop_back();
		Fill(buffer);
		alSourceQueueBuffers(source, 1, &buffer);
		++queued;
	}
	// A queue that ran dry (a long frame) stops the source: start it again.
	ALint state = 0;
	alGetSourcei(source, AL_SOURCE_STATE, &state);
	if (state != AL_PLAYING)
		alSourcePlay(source);
}

}  // namespace Platform
