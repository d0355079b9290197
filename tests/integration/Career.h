#pragma once

#include "tests/game/GameWorld.h"

#include "autoplay/Skill.h"
#include "platform/headless/HeadlessDriver.h"
#include "session/GameSession.h"

#include <string>
#include <vector>

namespace IntegrationTest {

// A career from a fresh data folder: matches played one after the other by the automatic player of a skill preset.
inline std::vector<Sim::GameSession::MatchResult> PlayCareer(const char *preset, std::uint64_t seed, int matches, Game::GameMode mode = Game::GameMode::PvE)
{
	GameTest::TempFolder data(preset);
	auto world = GameTest::GameWorld::Make(data.path, seed, {}, nullptr);
	Sim::GameSession::Options options;
	options.mode = mode;
	options.skill = Sim::Skill::Preset(preset).value();
	options.seed = seed;
	Platform::HeadlessDriver driver(*world);
	Sim::GameSession session(*world, driver, options);
	std::vector<Sim::GameSession::MatchResult> results;
	for (int i = 0; i < matches; ++i)
		results.push_back(session.PlayMatch());
	return results;
}

}  // namespace IntegrationTest
