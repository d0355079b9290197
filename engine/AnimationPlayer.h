#pragma once

#include "engine/AnimationClip.h"
#include "engine/Component.h"

#include <string>
#include <vector>

namespace Engine {

// Plays named clips on its object: once or looping, with cross-fades; plays its default clip when enabled.
class AnimationPlayer : public Component {
public:
	std::vector<AnimationClipRef> clips;
	// Played when the player is enabled, if set.
	std::string defaultClip;

	// Adds a clip (replacing one of the same name).
	void AddClip(AnimationClipRef clip);
	// Whether a clip of that name is held.
	bool HasClip(const std::string &name) const;
	// Restarts the named clip and stops the others; false (logged) for an unknown name.
	bool Play(const std::string &name);
	// Blends from what plays now into the named clip over the given seconds.
	bool CrossFade(const std::string &name, float seconds = 0.3f);
	// Stops every clip where it is.
	void Stop();
	// Whether any clip plays (a once clip that reached its end has stopped; a loop never stops).
	bool IsPlaying() const { return current != nullptr; }
	// Whether the named clip plays.
	bool IsPlaying(const std::string &name) const;
	// The clip playing, or null.
	const AnimationClip *Current() const { return current.get(); }
	// Normalised time of the playing clip.
	float NormalizedTime() const;

protected:
	void OnEnable() override;
	void Update() override;

private:
	AnimationClipRef Find(const std::string &name) const;
	void Apply();
	static float Sample(const AnimationClip::Track &track, float t);
	static std::string SampleSprite(const AnimationClip::Track &track, float t);

	AnimationClipRef current;
	float time = 0;
	AnimationClipRef fadingFrom;
	float fadeLength = 0;
	float fadeElapsed = 0;
};

}  // namespace Engine
