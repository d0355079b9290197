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

}  // namespace Game
