#include "game/ContentCheck.h"

#include "data/CharacterList.h"
#include "data/GameConfig.h"
#include "data/ProgressConfig.h"
#include "data/Records.h"
#include "data/SkinConfig.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/presentation/PlayerInfo.h"

namespace Game {

std::vector<std::string> ContentCheck::Problems(Engine::World &world)
{
	std::vector<std::string> problems;
	auto record = [&problems](const char *name, bool loaded) {
		if (!loaded)
			problems.push_back(std::string("the record \"") + name + "\" is missing or unreadable");
	};
	const auto characters = Records::Load<CharacterList>("milestones");
	record("milestones", characters != nullptr);
	if (characters && characters->characters.empty())
		problems.push_back("the character list \"milestones\" has no characters");
	record("game_cfg", Records::Load<GameConfig>("game_cfg") != nullptr);
	record("progress_cfg", Records::Load<ProgressConfig>("progress_cfg") != nullptr);
	record("SkinConfig", Records::Load<SkinConfig>("SkinConfig") != nullptr);
	for (const std::string &list : {PlayerInfo::countriesPath, PlayerInfo::namesPath})
		if (PlayerInfo::LoadTextInfo(list).empty())
			problems.push_back("the list " + list + " is missing, unreadable or empty");
	const auto table = world.GetResources().LoadText(LocalizationTable);
	if (!table || table->empty())
		problems.push_back(std::string("the localization table ") + LocalizationTable + " is missing or empty");
	return problems;
}

}  // namespace Game
