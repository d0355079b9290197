/*
 * Fills a record from JSON, base part first; an absent threshold keeps its header default, such as
 * 2500 for allPlayersThreshold.
 */
#include "data/ProgressConfig.h"

#include "data/RecordReader.h"

namespace Game {

ProgressConfig ProgressConfig::Read(RecordReader &reader)
{
	ProgressConfig record;
	record.ReadBase(reader);
	reader.Read("allPlayersThreshold", record.allPlayersThreshold);
	reader.Read("allGameModesThreshold", record.allGameModesThreshold);
	reader.Read("freeGiftThreshold", record.freeGiftThreshold);
	return record;
}

}  // namespace Game
