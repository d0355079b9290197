/*
 * Reads the uid, the member that the derived records share.
 */
#include "data/ConfigBase.h"

#include "data/RecordReader.h"

namespace Game {

void ConfigBase::ReadBase(RecordReader &reader)
{
	reader.Read("uid", uid);
}

}  // namespace Game
