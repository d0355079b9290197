#pragma once

#include "engine/AnimationClip.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

// The match's content, made by the game itself: the runner templates of the five characters, every
// projectile type, graves, obstacles, shield pick-ups, the endless traps and bomb, the planets, the
// effects, the crown and the name label, with the animation clips they play.
class GameContent {
public:
	// One playable character: its template name (as the character list names it) and its looks.
	struct Character {
		std::string templateName;
		std::string characterName;
		// The registered name of the projectile it drops.
		std::string projectile;
		// Colours of its body and of its accents, as 0xRRGGBB.
		unsigned body;
		unsigned accent;
	};

	// Planet radius: the slots stand on this circle around the planet's centre.
	static constexpr float PlanetRadius = 5.0f;
	// How many planets there are.
	static constexpr int PlanetCount = 3;
	// Wearable skins per character (looks are one more, with the mystery look).
	static constexpr int SkinCount = 5;

	// The five characters in unlock order.
	static const std::vector<Character> &Characters();

	// Registers every template of the match with the world's resources (again: replaces them).
	static void Register(Engine::World &world);

	// The runner clips "Common_Jump", "Common_FastFall", "Common_Compression", "Common_Idle", "Mystery_Idle".
	static std::vector<Engine::AnimationClipRef> RunnerClips();
	// A named clip of the match's shared set, or null.
	static Engine::AnimationClipRef Clip(const std::string &name);
};

}  // namespace Game
