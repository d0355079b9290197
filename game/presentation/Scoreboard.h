#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Text;
}

namespace Game {

// The match screen's board: an avatar per runner, a death mark popping on a runner's avatar when it dies,
// and the player's kill badge.
class Scoreboard : public Engine::Component {
public:
	// Avatar slot per runner id (0 is the player); filled by the match controller.
	std::vector<Engine::Handle<Engine::Image>> AvatarsArray;
	// Name slot per runner id; filled by the match controller.
	std::vector<Engine::Handle<Engine::Text>> Nicknames;
	// Death mark per runner id.
	std::vector<Engine::Handle<Engine::RectTransform>> graves;
	// Cross flashed over a runner's slot when it dies.
	std::vector<Engine::Handle<Engine::Image>> crosses;
	// Kill badges: element n shows for the player's kill n + 1 in the match.
	std::vector<Engine::Sprite> sprites;
	// The kill badge.
	Engine::Handle<Engine::Image> announcer;
	// Kills of the player shown so far in this match.
	int anonIndex = 0;
	// The kill badge's running animation.
	Engine::Sequence seq;

	// The scoreboard of the match screen (the one that woke last), or null.
	static Scoreboard *Instance();

	// A runner with this id died: its mark pops and its cross flashes.
	void PlayerDeath(int index);
	// The player's runner scored a kill: the next badge pops (a running one is finished at once).
	void PlayerKill();

protected:
	void Awake() override;
	void OnEnable() override;
};

}  // namespace Game
