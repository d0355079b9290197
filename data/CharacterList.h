#pragma once

#include "data/ConfigBase.h"
#include "data/Milestone.h"

#include <vector>

namespace Game {

// The characters in unlock order (record "milestones").
class CharacterList : public ConfigBase {
public:
	// One per character; entry 0 is the starting character.
	std::vector<Milestone> characters;
	// Entry 0 is the placeholder shown for a position past the last character.
	std::vector<Milestone> mysteryCharacters;

	// The character shown at a position: characters[position], the placeholder past the last one, or
	// null (a negative position, or no placeholder).
	const Milestone *ShownAt(int position) const;
	// A record from its JSON members.
	static CharacterList Read(RecordReader &reader);
};

}  // namespace Game
