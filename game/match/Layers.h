#pragma once

#include "engine/ContactSystem.h"

namespace Game {

// The match's collision layers and who senses whom: runners and bot zones sense the hazards
// (projectile objects and traps); zones never sense runners; hazards never sense each other.
struct Layers {
	// Everything that is not part of the match's contact rules.
	static constexpr int Default = 0;
	// A runner's own trigger collider.
	static constexpr int Runner = 8;
	// Projectile objects (projectiles, obstacles, graves, pick-ups, bombs) and endless traps.
	static constexpr int Hazard = 9;
	// A bot's sensing zones.
	static constexpr int BotZone = 10;

	// Writes the match's rows of the layer table; idempotent, so every match component may call it.
	static void Configure(Engine::ContactSystem &contacts)
	{
		constexpr int match[] = {Runner, Hazard, BotZone};
		for (int a : match)
			for (int b = 0; b < Engine::ContactSystem::LayerCount; ++b)
				contacts.SetLayersTouch(a, b, false);
		contacts.SetLayersTouch(Runner, Hazard, true);
		contacts.SetLayersTouch(BotZone, Hazard, true);
	}
};

}  // namespace Game
