/*
 * Places hazards and traps in a small world and checks what their controllers do to them over
 * time: which turning transform becomes their parent, when the collider wakes, what colour they
 * get, when they vanish and where a runner drops them. Tests about turning transforms create a
 * match or endless controller first, because that fills centre, whose objects are the expected
 * parents. Timed checks count from just before the first step, as that step already uses up one
 * frame.
 */
#include "RunnerFixture.h"

#include "game/match/EnemyController.h"

using namespace RunnerTest;
using Game::EnemyController;

namespace {

class ProjectileControllerTest : public MatchFixture {
protected:
	Engine::Object *ParentOf(const Engine::Component &c) const { return c.GetObject().Parent(); }
};

}  // namespace

TEST_F(ProjectileControllerTest, EachTypeRidesItsTurningTransform)
{
	BareMatch &match = MakeMatch();
	(void)match;
	struct Case {
		ProjectileType type;
		// Names a field of centre instead of an object, so the table can be written without the
		// objects themselves: centre.*parent turns &Centre::rocket into centre.rocket.
		Engine::Object *Centre::*parent;
	};
	const Case cases[] = {
		{ProjectileType::Shit, &Centre::planet},
		{ProjectileType::Pumpkin, &Centre::planet},
		{ProjectileType::Rocket, &Centre::rocket},
		{ProjectileType::Snowball, &Centre::rocket},
		{ProjectileType::Grave, &Centre::planet},
		{ProjectileType::Shield, &Centre::planet},
		{ProjectileType::Egg, &Centre::rocket},
		{ProjectileType::Ghost, &Centre::rocket},
	};
	std::vector<ProjectileController *> made;
	for (const Case &c : cases)
		made.push_back(&MakeHazard(c.type, {3, 4, 0}));
	Step();
	for (std::size_t i = 0; i < made.size(); ++i) {
		EXPECT_EQ(ParentOf(*made[i]), centre.*cases[i].parent) << static_cast<int>(cases[i].type);
		// Re-parenting keeps the world position.
		EXPECT_NEAR(made[i]->GetTransform().Position().x, 3, 1e-4);
	}
}

TEST_F(ProjectileControllerTest, EggsAndGhostsAlternateAFastAndARestingPhase)
{
	MakeMatch();
	struct Case {
		ProjectileType type;
		double phase;
	};
	// Samples fall in the middle of each phase, away from the switch: for the egg at 0.4, 1.2, 2.0
	// s and so on, for the ghost at 0.3, 0.9, 1.5 s.
	for (const Case c : {Case{ProjectileType::Egg, 0.8}, Case{ProjectileType::Ghost, 0.6}}) {
		ProjectileController &p = MakeHazard(c.type, {0, 10, 0});
		Step();
		const double started = world.GetTime().time - frame;
		for (int k = 0; k < 6; ++k) {
			// Aiming at a time counted from started, not waiting a fixed span, keeps the overshoot
			// of up to one frame from adding up over the six phases.
			StepSeconds(started + (k + 0.5) * c.phase - world.GetTime().time);
			EXPECT_EQ(ParentOf(p), k % 2 == 0 ? centre.rocket : centre.planet) << static_cast<int>(c.type) << " phase " << k;
		}
	}
}

TEST_F(ProjectileControllerTest, AnObstacleStaysOnItsPointAndShowsItsGroup)
{
	MakeMatch();
	Engine::Object &group = world.CreateObject("Group");
	// Starts at zero scale so that the scale of one below can only come from the step with the
	// obstacle in place.
	group.GetTransform().SetLocalScale({0, 0, 0});
	Engine::Object &point = world.CreateObject("Point", &group);
	ProjectileController &obstacle = MakeHazard(ProjectileType::Obstacle, {});
	obstacle.GetObject().SetParent(&point, false);
	Step();
	EXPECT_EQ(ParentOf(obstacle), &point);
	EXPECT_EQ(group.GetTransform().LocalScale(), Engine::Vec3::One());
}

TEST_F(ProjectileControllerTest, TheColliderWakesAfterAThirdOfASecondAndTheObjectGrows)
{
	ProjectileController &p = MakeHazard(ProjectileType::Shit, {});
	Step();
	const double started = world.GetTime().time - frame;
	EXPECT_LT(p.GetTransform().LocalScale().x, 0.2f) << "grows from nothing";
	// StepSeconds moves in whole frames and can overshoot by almost 0.0167 s, so stopping 0.02 s
	// early still lands before the collider wakes. The 0.04 s below then takes three frames and
	// ends past the delay.
	StepSeconds(started + ProjectileController::ColliderDelay - 0.02 - world.GetTime().time);
	EXPECT_FALSE(p.collider->Enabled());
	EXPECT_NEAR(p.GetTransform().LocalScale().x, ProjectileController::GrownScale, 1e-4) << "grown after 0.2 s";
	StepSeconds(0.04);
	EXPECT_TRUE(p.collider->Enabled());
}

TEST_F(ProjectileControllerTest, OnlyThePlayersOwnProjectilesAreGreenWhenOwnDamageIsOff)
{
	BareMatch &match = MakeMatch();
	PlayerController &player = MakeRunner(false);
	PlayerController &bot = MakeRunner(true, 120);
	(void)match;
	struct Case {
		bool ownDamage;
		PlayerController *owner;
		ProjectileType type;
		bool green;
	};
	// Green needs three things at once: own damage off, the player's runner as owner, and a type
	// that takes the tint. Graves and endless hazards keep their colour even when the player owns
	// them.
	const Case cases[] = {
		{false, &player, ProjectileType::Egg, true},
		{false, &player, ProjectileType::Rocket, true},
		{false, &bot, ProjectileType::Egg, false},
		{false, nullptr, ProjectileType::Shield, false},
		{false, &player, ProjectileType::Grave, false},
		{false, &player, ProjectileType::Endless, false},
		{true, &player, ProjectileType::Egg, false},
	};
	for (const Case &c : cases) {
		Data().enableOwnDamage = c.ownDamage;
		ProjectileController &p = MakeHazard(c.type, {0, -20, 0});
		if (c.owner)
			p.owner = c.owner->GetObject();
		Step();
		const Engine::Color color = p.GetObject().GetComponent<Engine::SpriteRenderer>()->color;
		EXPECT_EQ(color == (Engine::Color{0, 1, 0, 1}), c.green) << static_cast<int>(c.type) << " own damage " << c.ownDamage;
	}
}

TEST_F(ProjectileControllerTest, WhenTheMatchIsDecidedEverythingButGravesVanishes)
{
	BareMatch &match = MakeMatch(3);
	std::vector<Engine::Handle<ProjectileController>> made;
	// The grave comes last so that made.back() is the one expected to survive.
	for (ProjectileType type : {ProjectileType::Egg, ProjectileType::Rocket, ProjectileType::Obstacle, ProjectileType::Shield, ProjectileType::Grave}) {
		ProjectileController &p = MakeHazard(type, {0, -20, 0});
		p.FxDeath = Marker("Puff");
		made.emplace_back(p);
	}
	Step();
	// Decided only once one runner is left: a finished flag alone does nothing.
	Data().isGameFinished = true;
	// One id out of three runners leaves two in the match, so all five hazards stay; the second id
	// below leaves one and decides it.
	match.winnerIds = {1};
	Step();
	EXPECT_EQ(Count("Hazard"), 5);
	match.winnerIds = {1, 2};
	Step();
	EXPECT_EQ(Count("Hazard"), 1);
	ASSERT_TRUE(made.back());
	EXPECT_EQ(made.back()->type, ProjectileType::Grave);
	EXPECT_EQ(Count("Puff"), 4) << "each vanishing object shows its destruction effect";
	StepSeconds(ProjectileController::FxLifetime + frame);
	EXPECT_EQ(Count("Puff"), 0);
}

TEST_F(ProjectileControllerTest, RunnersDropTheirProjectileAtItsHeightAboveTheSlot)
{
	MakeMatch();
	Data().isTimelineFinished = true;
	struct Case {
		ProjectileType type;
		float height;
	};
	// Snowballs (as every type without a height of its own) start where the runner is: on the ground.
	for (const Case c : {Case{ProjectileType::Egg, 0}, Case{ProjectileType::Shit, 0}, Case{ProjectileType::Pumpkin, 0.5f}, Case{ProjectileType::Rocket, 2.6f},
			 Case{ProjectileType::Ghost, 2}, Case{ProjectileType::Snowball, 0}}) {
		// A slot on the planet's right side: "up" for the runner is +x in the world.
		PlayerController &runner = MakeRunner(true, -90);
		runner.AbilityProjectile = HazardTemplate(c.type);
		runner.playerName = "Thrower";
		Step();
		// The routine runs up to its first wait inside StartRoutine, so the drop exists before any
		// further step and is measured where it was released.
		runner.StartRoutine(runner.Jump());
		ASSERT_EQ(runner.existingProjectiles.size(), 1u);
		Engine::Object &dropped = *runner.existingProjectiles.back();
		const Engine::Vec3 at = dropped.GetTransform().Position();
		// The slot lies at (10, 0), so a rocket dropped 2.6 up must appear at x = 12.6, y = 0. The
		// runner's turn of -90 degrees reads back as 270.
		EXPECT_NEAR(at.x, 10 + c.height, 1e-4) << static_cast<int>(c.type);
		EXPECT_NEAR(at.y, 0, 1e-4) << static_cast<int>(c.type);
		EXPECT_NEAR(dropped.GetTransform().EulerAngles().z, 270, 1e-3) << "oriented like the runner";
		const ProjectileController *p = dropped.GetComponent<ProjectileController>();
		EXPECT_EQ(p->owner.Get(), &runner.GetObject());
		EXPECT_EQ(p->ownerName, "Thrower");
		world.Destroy(runner.GetObject());
		world.Destroy(dropped);
		Step();
	}
}

TEST_F(ProjectileControllerTest, TrapsRunTheirCyclesAgainstThePlanet)
{
	MakeEndless();
	auto make = [&](EnemyController::Type type) -> EnemyController & {
		Engine::Object &o = world.CreateObject("Trap");
		o.GetTransform().SetPosition({0, 10, 0});
		auto &trap = o.AddComponent<EnemyController>();
		trap.type = type;
		trap.fxDeath = Marker("Boom");
		return trap;
	};
	EnemyController &runner = make(EnemyController::Type::Runner);
	EnemyController &jumper = make(EnemyController::Type::Jumper);
	Step();
	const double started = world.GetTime().time - frame;
	// Walk 3 s on the backward transform, charge 2 s on the fast one, and again.
	const std::pair<double, Engine::Object * Centre::*> samples[] = {{1, &Centre::back}, {4, &Centre::backFast}, {6, &Centre::back}, {9, &Centre::backFast}};
	// One cycle lasts 5 s and each sample lies 1 s into its phase: 6 s is 1 s into the second
	// walk, which runs from 5 to 8 s. The jumper stays on the backward transform throughout.
	for (const auto &[at, expected] : samples) {
		StepSeconds(started + at - world.GetTime().time);
		EXPECT_EQ(ParentOf(runner), centre.*expected) << "at " << at;
		EXPECT_EQ(ParentOf(jumper), centre.back) << "at " << at;
	}
	// Destroying the trap directly, with no hit involved, is enough to bring up its effect.
	world.Destroy(runner.GetObject());
	Step();
	EXPECT_EQ(Count("Boom"), 1);
}
