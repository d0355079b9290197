#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Engine {
class Object;
}

namespace Game {

// The sound of a coin counter: one run of ticks while it counts, however many steps it shows, cut
// short with a coin's ring when the count is done.
class CoinCountSound : public Engine::Component {
public:
	// The counter's sound on the object, added at the first call.
	static CoinCountSound &On(Engine::Object &counter);
	// Starts the ticks (from their beginning when a count already runs).
	void Begin();
	// Stops the ticks and rings the coin; nothing when no count runs.
	void End();
	// Whether the ticks of a count are running.
	bool Counting() const { return counting; }

protected:
	void Awake() override;

private:
	// Makes the ticks' source the first time it is needed (Awake waits while the object is hidden).
	void Ensure();

	Engine::Handle<Engine::AudioSource> ticks;
	Engine::AudioClip coin;
	bool counting = false;
};

}  // namespace Game
