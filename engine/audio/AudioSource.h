#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Plays clips on its object: one clip that it reports as playing (looped or once), and one-shots that
// play beside it without changing what it reports. Stopping, disabling or destroying the source ends
// its sounds. Play time is counted in real (unscaled) seconds.
class AudioSource : public Component {
public:
	AudioClip clip;
	bool loop = false;
	// 0..1.
	float volume = 1;
	AudioGroup group = AudioGroup::Effects;
	// Whether the clip starts when the source is first enabled.
	bool playOnAwake = false;

	// Starts the clip from its beginning (restarting it if it plays); nothing without a clip.
	void Play();
	// Stops the clip and every one-shot of this source.
	void Stop();
	// Plays a clip once beside the source's own clip, at the source's volume times the scale.
	void PlayOneShot(const AudioClip &shot, float volumeScale = 1);
	// Whether the source's own clip is playing (one-shots do not count).
	bool IsPlaying() const;
	// Seconds since the clip started (within its length when it loops).
	float PlayTime() const;
	// Sets the volume (clamped to 0..1) and tells the output.
	void SetVolume(float value);

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void StopVoices();

	std::uint64_t voice = 0;
	double startedAt = 0;
	std::uint64_t startedFrame = 0;
	bool playing = false;
	struct Shot {
		std::uint64_t voice;
		double endsAt;
	};
	std::vector<Shot> shots;
};

}  // namespace Engine
