#pragma once

#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

#include "data/DataController.h"
#include "engine/CircleCollider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/FlagChanger.h"
#include "game/match/JumpModel.h"
#include "game/match/PlayerController.h"
#include "game/match/ProjectileController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace RunnerTest {

using Game::JumpModel;
using Game::PlayerController;
using Game::ProjectileController;
using ProjectileType = Game::ProjectileController::Type;

using TempFolder = TestSupport::TempFolder;

// A PvE match controller without its scene set-up and without turning: the test builds the world
// and moves things itself. Deaths reach the real bookkeeping and are also recorded here.
class BareMatch : public Game::ControllerPvE {
public:
	std::vector<std::pair<int, std::string>> reports;

	void KillChecker(int victimId, const std::string &killerName) override
	{
		reports.emplace_back(victimId, killerName);
		ControllerPvE::KillChecker(victimId, killerName);
	}

protected:
	void Start() override {}
	void Update() override {}
};

// The endless controller without its set-up and turning.
class BareEndless : public Game::EndlessController {
protected:
	void Start() override {}
	void Update() override {}
};

// A world with the planet's four turning transforms, slots on top of the planet and runners in them.
class MatchFixture : public ::testing::Test {
protected:
	TempFolder folder;
	std::unique_ptr<Engine::World> owned = MakeWorld(folder.path, 7);
	Engine::World &world = *owned;
	float frame = 1.0f / 60;

	static std::unique_ptr<Engine::World> MakeWorld(const std::filesystem::path &dataDir, std::uint64_t seed)
	{
		// The game's assets: the match reads its place bonus from the economy record.
		auto made = std::make_unique<Engine::World>(TestSupport::AssetsWorld(dataDir, seed));
		made->GetLog().SetEcho(false);
		made->GetLog().SetCapture(true);
		return made;
	}

	Game::DataController &Data() { return Game::DataController::Instance(); }

	// The four turning transforms under one centre object.
	struct Centre {
		Engine::Object *planet = nullptr;
		Engine::Object *rocket = nullptr;
		Engine::Object *back = nullptr;
		Engine::Object *backFast = nullptr;
	};
	Centre MakeCentre(Game::BaseController &controller)
	{
		Centre c;
		c.planet = &world.CreateObject("planetPosition");
		c.rocket = &world.CreateObject("rocketPosition");
		c.back = &world.CreateObject("backRotationPosition");
		c.backFast = &world.CreateObject("backRotationPositionFast");
		controller.planetPosition = c.planet->GetTransform();
		controller.rocketPosition = c.rocket->GetTransform();
		controller.backRotationPosition = c.back->GetTransform();
		controller.backRotationPositionFast = c.backFast->GetTransform();
		return c;
	}

	// A PvE match of count runners, registered as the running one.
	BareMatch &MakeMatch(int count = 3)
	{
		Engine::Object &object = world.CreateObject("Match");
		auto &match = object.AddComponent<BareMatch>();
		match.startEnemyCount = count;
		centre = MakeCentre(match);
		Data().realPlayerPlace = count;
		return match;
	}

	BareEndless &MakeEndless()
	{
		Engine::Object &object = world.CreateObject("Endless");
		auto &endless = object.AddComponent<BareEndless>();
		centre = MakeCentre(endless);
		return endless;
	}

	// A runner slot on top of the planet at angle degrees (0 is straight up), 10 units from the centre.
	Engine::Object &MakeSlot(float degrees = 0)
	{
		Engine::Object &slot = world.CreateObject("Slot");
		slot.GetTransform().SetRotation(Engine::Quat::AboutZ(degrees));
		slot.GetTransform().SetPosition(Engine::Quat::AboutZ(degrees).Rotate({0, 10, 0}));
		return slot;
	}

	// A runner in a slot: collider of radius 0.5 around its body, one sprite, a shield visual.
	PlayerController &MakeRunner(bool bot, float degrees = 0, Game::BotType type = Game::BotType::Moderate)
	{
		Engine::Object &slot = MakeSlot(degrees);
		Engine::Object &runner = world.CreateObject(bot ? "Bot" : "Runner", &slot);
		runner.SetTag(bot ? "Enemy" : "Player");
		auto &collider = runner.AddComponent<Engine::CircleCollider>();
		collider.radius = 0.5f;
		collider.offset = {0, 0.5f};
		runner.AddComponent<Engine::SpriteRenderer>();
		Engine::Object &shieldHolder = world.CreateObject("ShieldHolder", &runner);
		Engine::Object &shieldVisual = world.CreateObject("ShieldFX", &shieldHolder);
		shieldHolder.SetActive(false);
		auto &pc = runner.AddComponent<PlayerController>();
		pc.shieldFX = shieldVisual;
		pc.isEnemy = bot;
		pc.botType = type;
		pc.playerId = static_cast<int>(runners.size());
		pc.playerName = bot ? "Bot" + std::to_string(runners.size()) : "Me";
		runners.emplace_back(pc);
		if (Game::ControllerPvE *match = Game::ControllerPvE::Instance()) {
			match->playerList.emplace_back(runner);
			if (!bot)
				match->player = runner;
		}
		return pc;
	}

	// A bot's sensing zone centred height units above its ground position.
	Game::FlagChanger &MakeZone(PlayerController &bot, Engine::Handle<Game::FlagChanger> PlayerController::*zone, float height, float radius = 1)
	{
		Engine::Object &object = world.CreateObject("Zone", &bot.GetObject());
		object.GetTransform().SetLocalPosition({0, height, 0});
		object.AddComponent<Engine::CircleCollider>().radius = radius;
		auto &changer = object.AddComponent<Game::FlagChanger>();
		bot.*zone = changer;
		return changer;
	}

	// A projectile object (collider disabled as on templates) at a world point.
	ProjectileController &MakeHazard(ProjectileType type, Engine::Vec3 at, std::string tag = "Untagged", float radius = 0.4f)
	{
		Engine::Object &object = world.CreateObject("Hazard");
		object.SetTag(std::move(tag));
		object.GetTransform().SetPosition(at);
		auto &collider = object.AddComponent<Engine::CircleCollider>();
		collider.radius = radius;
		collider.SetEnabled(false);
		object.AddComponent<Engine::SpriteRenderer>();
		auto &projectile = object.AddComponent<ProjectileController>();
		projectile.type = type;
		return projectile;
	}

	// A template of a projectile object of a type.
	static Engine::TemplateRef HazardTemplate(ProjectileType type, std::string tag = "Untagged")
	{
		return Engine::MakeTemplate("Hazard", [type, tag](Engine::World &w) -> Engine::Object & {
			Engine::Object &object = w.CreateObject("Hazard");
			object.SetTag(tag);
			auto &collider = object.AddComponent<Engine::CircleCollider>();
			collider.radius = 0.4f;
			collider.SetEnabled(false);
			object.AddComponent<Engine::SpriteRenderer>();
			object.AddComponent<ProjectileController>().type = type;
			return object;
		});
	}

	// A plain template object (effects, graves' stand-ins).
	static Engine::TemplateRef Marker(const std::string &name)
	{
		return Engine::MakeTemplate(name, [name](Engine::World &w) -> Engine::Object & { return w.CreateObject(name); });
	}

	// Live objects of a name.
	int Count(const std::string &name) const
	{
		int n = 0;
		for (const auto &o : world.Objects())
			n += o->Name() == name && !o->IsDestroyed();
		return n;
	}
	Engine::Object *Find(const std::string &name) const
	{
		for (const auto &o : world.Objects())
			if (o->Name() == name && !o->IsDestroyed())
				return o.get();
		return nullptr;
	}

	void Step(int frames = 1)
	{
		for (int i = 0; i < frames; ++i)
			world.Step(frame);
	}
	void StepSeconds(double seconds)
	{
		const double end = world.GetTime().time + seconds - 1e-9;
		while (world.GetTime().time < end)
			world.Step(frame);
	}
	// Steps until the condition holds (tested after each frame); false after maxFrames.
	bool StepUntil(const std::function<bool()> &condition, int maxFrames = 100000)
	{
		for (int i = 0; i < maxFrames; ++i) {
			world.Step(frame);
			if (condition())
				return true;
		}
		return false;
	}
	void Press() { world.GetInput().QueuePress({500, 500}); }
	void Release() { world.GetInput().QueueRelease({500, 500}); }
	static float Height(const PlayerController &pc) { return pc.GetTransform().LocalPosition().y; }

	Centre centre;
	std::vector<Engine::Handle<PlayerController>> runners;
};

}  // namespace RunnerTest
