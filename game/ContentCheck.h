#pragma once

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

// What the game cannot play without, checked before the first match: the configuration records
// (each there and every field of the right kind), a character list with at least one character,
// the mock player lists and the localization table. A frontend stops with the problems named
// (a record's file and field) instead of playing an empty or mistuned world.
class ContentCheck {
public:
	// The localization table's path in the assets folder.
	static constexpr const char *LocalizationTable = "Localization/Localization";

	// One line per missing or unreadable piece of content (empty: everything is there). Call once the
	// game scene's templates are registered: the character list names them.
	static std::vector<std::string> Problems(Engine::World &world);
};

}  // namespace Game
