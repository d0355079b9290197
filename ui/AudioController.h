#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSource.h"
#include <string>

namespace Engine {
class World;
}

namespace Game {

class ContentLoader;

// The scene's audio hub: the effects source that other components play one-shot clips on, and the
// music source that plays an opening once and then loops.
class AudioController : public Engine::Component {
public:
	using Clip = Engine::AudioClip;

	// Effects source.
	Engine::Handle<Engine::AudioSource> audioSource;
	// Music source.
	Engine::Handle<Engine::AudioSource> audioSourceMusic;
	Clip clipPlayerJump;
	Clip clipShieldDown;
	Clip clipShieldUp;
	Clip clipEnemyJump;
	Clip clipPlayerDeath;
	Clip clipEnemyDeath;
	Clip clipPlayerLose;
	Clip clipPlayerWin;
	// Music opening, played once when the scene starts.
	Clip clip1;
	// Music loop, played once the opening has ended.
	Clip clip2;

	// The registered audio hub, or null.
	static AudioController *Instance();
	// A scene's audio hub object "Audio" with its effects and music sources and the music's two clips.
	static AudioController &Create(Engine::World &world, const std::string &musicIntro, const std::string &musicLoop);
	// A mixer level in dB for a linear volume: 20 log10(max(value, 0.0001)).
	static float ConvertToDecibel(float value);
	// Plays one of the hub's clips one-shot on the effects source; nothing without a hub or clip.
	static void PlayEffect(Clip AudioController::*clip);

	// Plays a clip one-shot on the effects source.
	void PlayOneShot(const Clip &clip);
	// Takes the clips the audio record names for a scene ("clipPlayerJump": "PlayerJump", ...); a
	// scene without a record keeps the hub's clips.
	void TakeClips(const ContentLoader &content, const std::string &scene);

protected:
	void Awake() override;
	void Start() override;
	void Update() override;
};

}  // namespace Game
