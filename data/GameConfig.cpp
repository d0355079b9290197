/*
 * Fills the match tunables from a reader, base members first, into a record that starts with the
 * header's defaults.
 */
#include "data/GameConfig.h"

#include "data/RecordReader.h"

namespace Game {

GameConfig GameConfig::Read(RecordReader &reader)
{
	GameConfig record;
	record.ReadBase(reader);
	reader.Read("startSpeed", record.startSpeed);
	reader.Read("speedCoeff", record.speedCoeff);
	reader.Read("jumpHeight", record.jumpHeight);
	return record;
}

}  // namespace Game
