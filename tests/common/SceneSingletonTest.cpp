/*
 * Checks that a scene singleton is made on first use, reused while its object lives, and gone with
 * that object or with its world.
 */
#include "common/SceneSingleton.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace Game {
// A singleton for the tests, counting its set-ups.
class CountingHub : public SceneSingleton<CountingHub> {
public:
	int inits = 0;

protected:
	void Init() override { ++inits; }
};
}  // namespace Game

TEST(SceneSingleton, IsNamedAfterItsTypeInitialisedOnceAndMadeAgainAfterDestruction)
{
	Engine::World world;
	Game::CountingHub &hub = Game::CountingHub::Instance();
	EXPECT_EQ(hub.GetObject().Name(), "Game.CountingHub");
	EXPECT_EQ(&Game::CountingHub::Instance(), &hub);
	EXPECT_EQ(hub.inits, 1);

	world.Destroy(hub.GetObject());
	world.Step(0.1f);
	EXPECT_FALSE(Game::CountingHub::Exists());
	Game::CountingHub &again = Game::CountingHub::Instance();
	// The count belongs to the instance, so 1 means a newly made hub; the old one set up again
	// would read 2.
	EXPECT_EQ(again.inits, 1);
	EXPECT_EQ(world.Objects().size(), 1u);
}

TEST(SceneSingleton, IsClearedWithItsWorld)
{
	{
		Engine::World world;
		Game::CountingHub::Instance();
	}
	Engine::World fresh;
	EXPECT_FALSE(Game::CountingHub::Exists());
}
