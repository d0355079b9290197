/*
 * Fills an ads record from its reader, the shared base members first.
 */
#include "data/AdsConfig.h"

#include "data/RecordReader.h"

namespace Game {

AdsConfig AdsConfig::Read(RecordReader &reader)
{
	AdsConfig record;
	record.ReadBase(reader);
	reader.Read("appKey", record.appKey);
	return record;
}

}  // namespace Game
