/*
 * Fills a skin record through the reader, the base part first, then each image from the member
 * with the same name as its field.
 */
#include "data/Skin.h"

#include "data/RecordReader.h"

namespace Game {

Skin Skin::Read(RecordReader &reader)
{
	Skin record;
	record.ReadBase(reader);
	reader.Read("bodyTop", record.bodyTop);
	reader.Read("hair", record.hair);
	reader.Read("eyes", record.eyes);
	reader.Read("nose", record.nose);
	reader.Read("bodyDown", record.bodyDown);
	reader.Read("tail", record.tail);
	reader.Read("avatar", record.avatar);
	reader.Read("avatarUI", record.avatarUI);
	return record;
}

}  // namespace Game
