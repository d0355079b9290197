#pragma once

#include "engine/audio/AudioGroup.h"
#include "engine/audio/AudioOutput.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoftwareMixer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

// The engine's sound mixed in software for a device: clips decoded from the sounds folder (on the
// engine's thread, outside the lock), voices mixed at their groups' gains. A backend hands what Mix
// writes to its device; one whose device mixes on a thread of its own holds that thread off while the
// voices change (Lock, Unlock).
class MixedAudioOutput : public Engine::AudioOutput {
public:
	// The device mixes from this object: it stays where it was made.
	MixedAudioOutput(const MixedAudioOutput &) = delete;
	MixedAudioOutput &operator=(const MixedAudioOutput &) = delete;

	void Play(const Engine::AudioVoice &voice, float groupDb) final;
	void Stop(std::uint64_t voiceId) final;
	void SetVolume(std::uint64_t voiceId, float volume) final;
	void SetGroupLevel(Engine::AudioGroup group, float db) final;

	// The clips' files are still on their way (a later download): a missing one is not reported, and
	// is looked for again at ForgetMissingClips.
	void AwaitClips() { clips.AwaitFiles(); }
	// Looks again for the clips that were missing, once their files have arrived: a looping voice that
	// had no clip (the lobby's music) starts from its beginning; sounds that played once stay missed.
	void ForgetMissingClips();
	// The loudest sample mixed since the last call, and in the whole run (test hooks).
	float TakePeak();
	float MaxPeak();

protected:
	// Clips come from "<soundsFolder>/<clip>.ogg"; the mix is stereo at rate frames a second.
	MixedAudioOutput(std::filesystem::path soundsFolder, Engine::Log &log, int rate) : clips(std::move(soundsFolder), log), mixer(rate) {}
	// Writes frames of interleaved stereo into out: the device's side, which holds the lock itself.
	void Mix(float *out, int frames) { mixer.Mix(out, frames); }
	// Holds off the device's own mixing and lets it go again; nothing for a device mixed on this thread.
	virtual void Lock() {}
	virtual void Unlock() {}
	// From HoldPlays to StartHeldPlays, voices wait to start, their clips not yet decoded (what a frame
	// in a hurry starts is decoded later); stops, volumes and group levels apply to them as they wait,
	// and they start from their beginnings.
	void HoldPlays() { holding = true; }
	void StartHeldPlays();

private:
	// Holds the lock for a scope.
	class Hold;
	// A voice that waits to start, and its group's level.
	struct Held {
		Engine::AudioVoice voice;
		float groupDb = 0;
	};

	// A looping voice that plays as silence until its clip's file arrives.
	struct Waiting {
		std::string clip;
		Engine::AudioGroup group;
		float volume;
	};

	ClipLibrary clips;
	SoftwareMixer mixer;
	// By voice id; only the engine's thread touches them.
	std::unordered_map<std::uint64_t, Waiting> waiting;
	bool holding = false;
	std::vector<Held> held;
};

}  // namespace Platform
