#pragma once

#include "content/ContentLoader.h"
#include "engine/AnimationClip.h"

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

// The match's templates, built from the content records (ContentLoader): the runner templates of the
// characters, every projectile type, graves, obstacles, shield pick-ups, the endless traps and bomb,
// the planets, the effects, the crown and the name label, with the animation clips they play.
class GameContent {
public:
	// One playable character: its template name (as the character list names it), name and looks.
	using Character = ContentLoader::Character;

	// Planet radius: the slots stand on this circle around the planet's centre.
	static constexpr float PlanetRadius = 5.0f;
	// A match runner's pictures are drawn this much larger than the runner's own units (its collider
	// keeps its size), so that the runners read beside the planet in the match's wide view.
	static constexpr float RunnerLookScale = 1.45f;
	// The height and half width of a runner's pictures in its own units, feet at 0.
	static constexpr float RunnerLookHeight = 1.35f;
	static constexpr float RunnerLookHalfWidth = 0.65f;
	// How high above a runner's feet its name label stands, clear of the drawn head.
	static constexpr float NameLabelHeight = RunnerLookHeight * RunnerLookScale + 0.45f;
	// How many planets there are.
	static constexpr int PlanetCount = 3;
	// Wearable skins per character (looks are one more, with the mystery look).
	static constexpr int SkinCount = 5;

	// The characters of the current world's content, in unlock order.
	static const std::vector<Character> &Characters();

	// Registers every template of the match with the world's resources (again: replaces them); reads
	// the content first, so a bad record stops here with a ContentError.
	static void Register(Engine::World &world);

	// A named clip of the current world's content, or null.
	static Engine::AnimationClipRef Clip(const std::string &name);
};

}  // namespace Game
