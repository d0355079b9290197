#pragma once

#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace Game {

// What the game cannot play without, checked before the first match: the configuration records
// (each there and every field of the right kind), a character list with at least one character and
// a runner for each, the mock player lists, the localization table, and every template and scene
// built once, so that a layout or record that a screen would find wrong when it is first built stops
// the start instead of the run. A frontend stops with the problems named (a record's file and field)
// instead of playing an empty or mistuned world.
class ContentCheck {
public:
	// The localization table's path in the assets folder.
	static constexpr const char *LocalizationTable = "Localization/Localization";

	// One line per missing or unreadable piece of content (empty: everything is there). Call once the
	// templates and scenes are registered: the character list names templates, and each is built.
	static std::vector<std::string> Problems(Engine::World &world);
	// One line per template or scene of the world that cannot be built (a missing layout, a node or
	// component that its builder looks for). They are built in a world of their own over the same
	// assets, with their lifecycle held and the settings kept in memory, so nothing of them runs,
	// draws a random number or touches the data folder.
	static std::vector<std::string> BuildProblems(Engine::World &world);
};

}  // namespace Game
