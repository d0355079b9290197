/*
 * Bundles a world, a headless driver and a game session, so that a test can set up a run in one
 * line and step it through its members.
 */
#pragma once

#include "tests/game/GameWorld.h"

#include "content/Economy.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDriver.h"
#include "progression/CharacterInfoWindow.h"
#include "session/GameSession.h"
#include "session/InputScript.h"
#include "shell/LobbyController.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>

// A whole game session over its own world and headless driver.
struct Session {
	// The order of these members matters: the driver is built from the world and the session from
	// both, and they are destroyed in reverse.
	std::unique_ptr<Engine::World> world;
	Platform::HeadlessDriver driver;
	Sim::GameSession session;

	Session(const std::filesystem::path &data, std::uint64_t seed, Sim::GameSession::Options options, const std::filesystem::path &assets = {})
		: world(GameTest::GameWorld::Make(data, seed, assets, nullptr)), driver(*world), session(*world, driver, options)
	{
	}
	// Goes through the global instance, not through this struct's own world.
	Game::DataController &Data() { return Game::DataController::Instance(); }
};
