/*
 * Fills a fresh record from JSON, base part first, then four strings that stay empty when their
 * members are absent.
 */
#include "data/LinksConfig.h"

#include "data/RecordReader.h"

namespace Game {

LinksConfig LinksConfig::Read(RecordReader &reader)
{
	LinksConfig record;
	record.ReadBase(reader);
	reader.Read("storeDetailsAddress", record.storeDetailsAddress);
	reader.Read("applicationId", record.applicationId);
	reader.Read("siteAddress", record.siteAddress);
	reader.Read("privacyAddress", record.privacyAddress);
	return record;
}

}  // namespace Game
