/*
 * Runs the scene's sound from one registered hub with two sources, one for effects and one for
 * music. Create builds the objects and sets the two music clips; the effect clips stay unset until
 * TakeClips fills them from the content record. Awake registers the hub, Start plays the opening,
 * and Update moves on to the loop once the music source falls silent. Other code reaches the hub
 * through Instance or PlayEffect.
 */
#include "ui/AudioController.h"

#include "common/LiveInstance.h"
#include "content/ContentLoader.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Game {

AudioController *AudioController::Instance()
{
	return LiveInstance<AudioController>();
}

AudioController &AudioController::Create(Engine::World &world, const std::string &musicIntro, const std::string &musicLoop)
{
	Engine::Object &holder = world.CreateObject("Audio");
	Engine::Object &effects = world.CreateObject("Effects", &holder);
	Engine::Object &music = world.CreateObject("Music", &holder);
	auto &effectsSource = effects.AddComponent<Engine::AudioSource>();
	effectsSource.group = Engine::AudioGroup::Effects;
	auto &musicSource = music.AddComponent<Engine::AudioSource>();
	musicSource.group = Engine::AudioGroup::Music;
	auto &audio = holder.AddComponent<AudioController>();
	audio.audioSource = effectsSource;
	audio.audioSourceMusic = musicSource;
	audio.clip1 = Clip{musicIntro, {}, 0};
	audio.clip2 = Clip{musicLoop, {}, 0};
	return audio;
}

float AudioController::ConvertToDecibel(float value)
{
	// The floor keeps zero and negative volumes out of the logarithm: 1 gives 0 dB, 0.5 about -6
	// dB, and 0 stops at -80 dB instead of minus infinity.
	return 20.0f * std::log10(std::max(value, 0.0001f));
}

void AudioController::PlayEffect(Clip AudioController::*clip)
{
	// The clip is passed as a member pointer, so a caller can name it without holding a hub or
	// checking that one exists.
	if (AudioController *hub = Instance())
		hub->PlayOneShot(hub->*clip);
}

void AudioController::PlayOneShot(const Clip &clip)
{
	if (Engine::AudioSource *source = audioSource.Get(); source && clip.IsSet())
		source->PlayOneShot(clip);
}

void AudioController::Awake()
{
	// A second hub removes its own object and returns before registering, so the first one stays
	// the instance.
	if (AudioController *registered = Instance(); registered && registered != this) {
		GetWorld().Destroy(GetObject());
		return;
	}
	GetWorld().SetInstance<AudioController>(this);
}

void AudioController::Start()
{
	if (Engine::AudioSource *music = audioSourceMusic.Get()) {
		music->clip = clip1;
		music->loop = false;
		music->Play();
	}
}

void AudioController::Update()
{
	Engine::AudioSource *music = audioSourceMusic.Get();
	// A silent source is the only sign that the opening has ended. Once the loop plays, this check
	// returns early each frame.
	if (!music || music->IsPlaying())
		return;
	music->clip = clip2;
	music->loop = true;
	music->Play();
}

}  // namespace Game

namespace Game {

namespace {
// The hub's clip fields by their record names (the names ContentLoader::HubClipFields checks).
const std::array<std::pair<std::string_view, Engine::AudioClip AudioController::*>, 10> HubFields{{
	{"clipPlayerJump", &AudioController::clipPlayerJump},
	{"clipShieldDown", &AudioController::clipShieldDown},
	{"clipShieldUp", &AudioController::clipShieldUp},
	{"clipEnemyJump", &AudioController::clipEnemyJump},
	{"clipPlayerDeath", &AudioController::clipPlayerDeath},
	{"clipEnemyDeath", &AudioController::clipEnemyDeath},
	{"clipPlayerLose", &AudioController::clipPlayerLose},
	{"clipPlayerWin", &AudioController::clipPlayerWin},
	{"clip1", &AudioController::clip1},
	{"clip2", &AudioController::clip2},
}};
}  // namespace

void AudioController::TakeClips(const ContentLoader &content, const std::string &scene)
{
	const std::map<std::string, std::string> *clips = content.HubClips(scene);
	if (!clips)
		return;
	// Names that match no field are skipped, and fields the record doesn't name keep their clip.
	for (const auto &[field, clip] : *clips)
		for (const auto &[name, member] : HubFields)
			if (field == name)
				this->*member = content.Sound(clip);
}

}  // namespace Game
