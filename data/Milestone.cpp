/*
 * Fills a milestone member by member; an absent threshold stays 0, and absent or empty sprite and
 * template names leave those fields at their defaults.
 */
#include "data/Milestone.h"

#include "data/RecordReader.h"

namespace Game {

Milestone Milestone::Read(RecordReader &reader)
{
	Milestone milestone;
	reader.Read("scoreThreshold", milestone.scoreThreshold);
	reader.Read("characterSprite", milestone.characterSprite);
	reader.Read("chestSprite", milestone.chestSprite);
	reader.Read("characterTemplate", milestone.characterTemplate);
	reader.Read("characterTemplateUI", milestone.characterTemplateUI);
	return milestone;
}

}  // namespace Game
