#pragma once

#include "tests/game/presentation/PresentationWorld.h"

#include "content/Economy.h"
#include "data/CharacterList.h"
#include "data/DataController.h"
#include "engine/Resources.h"
#include "game/match/ControllerPvE.h"
#include "progression/Debriefing.h"
#include "progression/PresentationContent.h"
#include "ui/WindowManager.h"

#include <initializer_list>
#include <memory>

// A world with the presentation's templates, the data hub on a character list of its own and a match
// controller that is registered but does not run, so a test sets the match's outcome by hand.
struct ResultsWorld : PresentationWorld {
	Game::DataController &data = Game::DataController::Instance();
	Game::ControllerPvE *match = nullptr;

	static std::shared_ptr<Game::CharacterList> Characters(std::initializer_list<float> thresholds)
	{
		auto list = std::make_shared<Game::CharacterList>();
		int n = 0;
		for (float threshold : thresholds) {
			Game::Milestone m;
			m.scoreThreshold = threshold;
			const std::string name = "Runner" + std::to_string(n++);
			m.characterSprite = {"Sprites/Characters/" + name, {}};
			m.chestSprite = {"Sprites/Chests/" + name, {}};
			m.characterTemplate = Engine::MakeTemplate(name, [name](Engine::World &w) -> Engine::Object & { return w.CreateObject(name); });
			list->characters.push_back(m);
		}
		return list;
	}

	explicit ResultsWorld(std::initializer_list<float> thresholds = {0, 100000, 200000})
	{
		Game::PresentationContent::Register(world);
		data.milestones = Characters(thresholds);
		data.charactersUnlocked = 0;
		data.UpdateMilestones();
		world.BeginBuild();
		Engine::Object &holder = world.CreateObject("Match");
		match = &holder.AddComponent<Game::ControllerPvE>();
		match->SetEnabled(false);
		world.EndBuild();
		world.SetInstance<Game::ControllerPvE>(match);
	}

	// Sets the match's outcome: runners, the player's place, the score shown and the runners out so far.
	void SetMatch(int runners, int place, int score, std::vector<std::string> killed, int kills = 0)
	{
		match->startEnemyCount = runners;
		data.realPlayerPlace = place;
		match->bonus = Game::Economy::Of(world).PlaceBonus(place, 1);
		match->score = static_cast<float>(score) * 2.8f - 0.01f;
		match->killedList = std::move(killed);
		match->currentKills = kills;
	}

	// Opens the results window as the match does and lets it start.
	Game::Debriefing &Open()
	{
		auto *window = dynamic_cast<Game::Debriefing *>(
			Game::WindowManager::Instance().Open(world.GetResources().FindTemplate(Game::PresentationContent::ResultsWindow), true, true));
		Frames(1);
		return *window;
	}
};
