/*
 * Fills the panel each time it is enabled, copying the lobby's progress text and taking both
 * pictures from the next milestone.
 */
#include "progression/NextRewardPreview.h"

#include "data/DataController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void NextRewardPreview::OnEnable()
{
	if (Engine::Text *info = scoreInfo.Get())
		if (const Engine::Text *source = progressInfoText.Get())
			info->text = source->text;
	DataController &data = DataController::Instance();
	// Asks for the milestone only when none is set; if there is still none, the pictures stay as
	// they were.
	if (!data.nextMilestone)
		data.UpdateMilestones();
	if (!data.nextMilestone)
		return;
	if (Engine::Image *chest = chestImage.Get())
		chest->sprite = data.nextMilestone->chestSprite.name;
	if (Engine::Image *mystery = currentMystery.Get())
		mystery->sprite = data.nextMilestone->characterSprite.name;
}

}  // namespace Game
