#pragma once

#include "data/ConfigBase.h"
#include "data/SkinData.h"

#include <vector>

namespace Game {

// Starting ownership and selection of every character's skin slots (record "SkinConfig").
class SkinConfig : public ConfigBase {
public:
	// One entry per character, in the order of the character list.
	std::vector<SkinData> charID;

	// A record from its JSON members ("charID": [{"skinID": [{"unlocked": true, "selected": false}]}]).
	static SkinConfig Read(RecordReader &reader);
};

}  // namespace Game
