/*
 * Builds the character list from two arrays of one reader, appending entries in file order, so a
 * position is also an unlock index.
 */
#include "data/CharacterList.h"

#include "data/RecordReader.h"

namespace Game {

CharacterList CharacterList::Read(RecordReader &reader)
{
	CharacterList record;
	record.ReadBase(reader);
	reader.ReadArray("characters", [&](RecordReader &entry) { record.characters.push_back(Milestone::Read(entry)); });
	reader.ReadArray("mysteryCharacters", [&](RecordReader &entry) { record.mysteryCharacters.push_back(Milestone::Read(entry)); });
	return record;
}

// With 8 characters, position 7 gives the last one and 8 the placeholder; the pointer lives as
// long as the lists stay unchanged.
const Milestone *CharacterList::ShownAt(int position) const
{
	if (position < 0)
		return nullptr;
	if (position < static_cast<int>(characters.size()))
		return &characters[static_cast<std::size_t>(position)];
	return mysteryCharacters.empty() ? nullptr : &mysteryCharacters[0];
}

}  // namespace Game
