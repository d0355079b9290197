#pragma once

#include "data/Skin.h"
#include "engine/Template.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

// What the windows show of a character's runner template without playing it: its shown name, its
// projectile count and its looks (element 0 the mystery look).
struct RunnerFacts {
	// The scale of a character copy shown in a window (interface units per world unit).
	static constexpr float WindowScale = 100;

	std::string characterName;
	int maxProjectiles = 0;
	std::vector<Skin> looks;

	// The facts of a runner template, read from an inactive copy once per template and world.
	static const RunnerFacts &Of(Engine::World &world, const Engine::TemplateRef &runner);
};

}  // namespace Game
