/*
 * Gathers what is wrong with the game's content as lines of text, without stopping at the first
 * problem. Problems loads the records, lists and localization table one after another, and only
 * when all of them pass does it go on to BuildProblems. That step builds each template and scene
 * once in a scratch world that is thrown away on return. Templates and scenes must already be
 * registered in the world passed in, since their names are read from it.
 */
#include "game/ContentCheck.h"

#include "data/AdsConfig.h"
#include "data/CharacterList.h"
#include "data/GameConfig.h"
#include "data/LinksConfig.h"
#include "data/ProgressConfig.h"
#include "data/Records.h"
#include "data/SaveManager.h"
#include "data/SkinConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "game/presentation/PlayerInfo.h"

#include <exception>
#include <functional>

namespace Game {

std::vector<std::string> ContentCheck::Problems(Engine::World &world)
{
	std::vector<std::string> problems;
	// A record that gave nothing is named by its file and, when it is a bad field, by that field.
	auto record = [&problems](const char *name, bool loaded) {
		// Records::Problem gives the exact cause where one was noted; an empty answer falls back
		// to a line with just the record's name.
		if (!loaded) {
			const std::string problem = Records::Problem(name);
			problems.push_back(problem.empty() ? std::string("the record \"") + name + "\" is missing or unreadable" : problem);
		}
	};
	const auto characters = Records::Load<CharacterList>("milestones");
	record("milestones", characters != nullptr);
	// A list that failed to load is already reported above, so only a loaded one is looked into.
	if (characters && characters->characters.empty())
		problems.push_back("the character list \"milestones\" has no characters");
	if (characters) {
		// Each character's runner and lobby copy are templates that the content records make; the
		// placeholder past the last character is only shown in the lobby.
		auto templates = [&problems](const std::vector<Milestone> &list, const char *member, bool runs) {
			// The index in the message counts from 0: a third character without its lobby copy is
			// reported as characters[2]. With runs false a missing runner is let pass.
			for (std::size_t i = 0; i < list.size(); ++i)
				if ((runs && !list[i].characterTemplate) || !list[i].characterTemplateUI)
					problems.push_back(std::string("the character list \"milestones\": ") + member + "[" + std::to_string(i) +
						"] names a character that assets/Content/Characters.json does not hold");
		};
		templates(characters->characters, "characters", true);
		templates(characters->mysteryCharacters, "mysteryCharacters", false);
	}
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
	// Building needs what is checked above.
	if (problems.empty())
		problems = BuildProblems(world);
	return problems;
}

std::vector<std::string> ContentCheck::BuildProblems(Engine::World &world)
{
	Engine::WorldOptions options;
	options.assetsDir = world.GetResources().Root();
	options.dataDir = world.DataDir();
	Engine::World scratch(options);
	scratch.GetLog().SetEcho(false);
	SaveManager::KeepInMemory();
	const Engine::Resources &resources = world.GetResources();
	// Builders look up other templates by name in the world they build in, so all are registered
	// here before the first is built.
	for (const std::string &name : resources.TemplateNames())
		scratch.GetResources().RegisterTemplate(resources.FindTemplate(name));

	std::vector<std::string> problems;
	auto build = [&problems](const std::string &what, const std::function<void()> &builder) {
		try {
			builder();
		} catch (const Engine::ContentError &error) {
			// The message stands alone here since a content error already names its file; other
			// exceptions get the template or scene put in front.
			problems.push_back(error.what());
		} catch (const std::exception &error) {
			problems.push_back(what + " cannot be built: " + error.what());
		}
	};
	// Held until the scratch world ends: nothing built here wakes, starts or plays.
	scratch.BeginBuild();
	for (const std::string &name : scratch.GetResources().TemplateNames())
		build("the template \"" + name + "\"", [&] { scratch.GetResources().FindTemplate(name)->Build(scratch); });
	// Scene builders stay registered in the real world and are only run against the scratch one.
	for (const std::string &name : world.Scenes().Names())
		build("the scene \"" + name + "\"", [&] { (*world.Scenes().FindBuilder(name))(scratch); });
	return problems;
}

}  // namespace Game
