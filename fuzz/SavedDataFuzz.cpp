// The saved progress record "SavedData": its parser, its writer, and the data hub's load of it.
#include "fuzz/FuzzWorld.h"

#include "data/DataController.h"
#include "data/GameData.h"
#include "data/SaveManager.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
	const std::string text(reinterpret_cast<const char *>(bytes), size);
	std::string error;
	if (const auto parsed = Game::GameData::Parse(text, &error)) {
		// Whatever is read is written in a form that reads back to the same text.
		const std::string written = parsed->Serialize();
		const auto back = Game::GameData::Parse(written);
		Fuzz::FuzzWorld::Require(back.has_value(), "a written record reads back");
		Fuzz::FuzzWorld::Require(back->Serialize() == written, "a written record reads back the same");
	}

	// The hub loads it with the shipped records, runs its first frame and saves.
	Fuzz::FuzzWorld fuzz;
	Engine::World &world = fuzz.Start();
	Game::SaveManager::Add("SavedData", text);
	Game::DataController &hub = Game::DataController::Instance();
	world.Step(1.0f / 60);
	hub.SaveProgress();
	Fuzz::FuzzWorld::Require(hub.milestones && !hub.milestones->characters.empty(), "the shipped character list loads");
	{
		const int last = static_cast<int>(hub.milestones->characters.size()) - 1;
		Fuzz::FuzzWorld::Require(hub.charactersUnlocked >= 0 && hub.charactersUnlocked <= last, "unlocks within the characters");
		Fuzz::FuzzWorld::Require(hub.currentCharacter >= 0 && hub.currentCharacter <= last, "currentSkin within the characters");
	}
	Fuzz::FuzzWorld::Require(hub.planetUnlocks >= 0 && hub.planetUnlocks <= Game::DataController::MaxPlanetUnlocks, "planetUnlocks in range");
	return 0;
}
