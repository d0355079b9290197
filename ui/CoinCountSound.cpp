/*
 * Brackets a coin count with sound: Begin starts the ticks and End swaps them for the ring. Both
 * share one source, which Ensure adds from either Awake or Begin, whichever comes first.
 */
#include "ui/CoinCountSound.h"

#include "content/ContentLoader.h"
#include "engine/Object.h"

namespace Game {

CoinCountSound &CoinCountSound::On(Engine::Object &counter)
{
	if (CoinCountSound *sound = counter.GetComponent<CoinCountSound>())
		return *sound;
	return counter.AddComponent<CoinCountSound>();
}

void CoinCountSound::Awake()
{
	Ensure();
}

void CoinCountSound::Ensure()
{
	// The handle doubles as the guard against adding a second source.
	if (ticks)
		return;
	const ContentLoader &content = ContentLoader::Of(GetWorld());
	auto &source = GetObject().AddComponent<Engine::AudioSource>();
	source.clip = content.RoleSound("coinsCountUp");
	source.group = Engine::AudioGroup::Effects;
	ticks = source;
	coin = content.RoleSound("coin");
}

void CoinCountSound::Begin()
{
	Ensure();
	if (Engine::AudioSource *source = ticks.Get())
		source->Play();
	counting = true;
}

void CoinCountSound::End()
{
	// A repeated End, or one without a Begin, must not ring the coin.
	if (!counting)
		return;
	counting = false;
	if (Engine::AudioSource *source = ticks.Get()) {
		source->Stop();
		source->PlayOneShot(coin);
	}
}

}  // namespace Game
