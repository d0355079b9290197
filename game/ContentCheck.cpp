#include "game/ContentCheck.h"

#include "data/AdsConfig.h"
#include "data/CharacterList.h"
#include "data/GameConfig.h"
#include "data/LinksConfig.h"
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
	// A record that gave nothing is named by its file and, when it is a bad field, by that field.
	auto record = [&problems](const char *name, bool loaded) {
		if (!loaded) {
			const std::string problem = Records::Problem(name);
			problems.push_back(problem.empty() ? std::string("the record \"") + name + "\" is missing or unreadable" : problem);
		}
	};
	const auto characters = Records::Load<CharacterList>("milestones");
	record("milestones", characters != nullptr);
	if (characters && characters->characters.empty())
		problems.push_back("the character list \"milestones\" has no characters");
	record("game_cfg", Records::Load<GameConfig>("game_cfg") != nullptr);
	record("progress_cfg", Records::Load<ProgressConfig>("progress_cfg") != nullptr);
	record("SkinConfig", Records::Load<SkinConfig>("SkinConfig") != nullptr);
	record("ads_cfg", Records::Load<AdsConfig>("ads_cfg") != nullptr);
	record("links", Records::Load<LinksConfig>("links") != nullptr);
	for (const std::string &list : {PlayerInfo::countriesPath, PlayerInfo::namesPath})
		if (PlayerInfo::LoadTextInfo(list).empty())
			problems.push_back("the list " + list + " is missing, unreadable or empty");
	const auto table = world.GetResources().LoadText(LocalizationTable);
	if (!table || table->empty())
		problems.push_back(std::string("the localization table ") + LocalizationTable + " is missing or empty");
	return problems;
}

}  // namespace Game
