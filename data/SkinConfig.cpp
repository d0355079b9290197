/*
 * Builds the record from nested arrays: the outer callback appends a character, the inner one
 * appends that character's slots and reads their two flags.
 */
#include "data/SkinConfig.h"

#include "data/RecordReader.h"

namespace Game {

SkinConfig SkinConfig::Read(RecordReader &reader)
{
	SkinConfig record;
	record.ReadBase(reader);
	reader.ReadArray("charID", [&](RecordReader &character) {
		SkinData &data = record.charID.emplace_back();
		character.ReadArray("skinID", [&](RecordReader &slot) {
			Game::skinID &entry = data.skinID.emplace_back();
			slot.Read("unlocked", entry.unlocked);
			slot.Read("selected", entry.selected);
		});
	});
	return record;
}

}  // namespace Game
