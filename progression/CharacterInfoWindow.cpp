#include "progression/CharacterInfoWindow.h"

#include "data/DataController.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "services/LocalizationSystem.h"
#include "services/analytics/AnalyticsEvents.h"

namespace Game {

Engine::TemplateRef CharacterInfoWindow::FindTemplate()
{
	return Engine::World::Current().GetResources().FindTemplate(TemplateName);
}

void CharacterInfoWindow::NewRunner()
{
	DataController &data = DataController::Instance();
	const int c = data.charactersUnlocked;
	if (Engine::Text *t = title.Get())
		t->text = LocalizationSystem::Localize("unlocked");
	std::string name;
	if (data.milestones && c >= 0 && c < static_cast<int>(data.milestones->characters.size()))
		if (const auto &runner = data.milestones->characters[static_cast<std::size_t>(c)].characterTemplate)
			name = runner->Name();
	if (Engine::Text *t = characterName.Get())
		t->text = name;

	// The first skin of the new character is owned and worn.
	data.UnlockDefaultSkins();
	data.UpdateSkinCollection();
	SkinConfig &skins = data.Skins();
	if (c >= 0 && c < static_cast<int>(skins.charID.size())) {
		auto &slots = skins.charID[static_cast<std::size_t>(c)].skinID;
		for (std::size_t j = 0; j < slots.size(); ++j)
			slots[j].selected = j == 0;
		data.UpdateSkinSelection();
	}
	AnalyticsEvents::SendCharacterUnlocked(name);
}

}  // namespace Game
