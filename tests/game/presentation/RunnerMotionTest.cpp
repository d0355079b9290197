// A runner's looks-only player: it runs, glides, takes off and lands with the runner, never plays on
// the player the runner's logic waits on, and a dead runner leaves a copy that plays its death.
#include "tests/game/GameWorld.h"

#include "content/ContentLoader.h"
#include "engine/AnimationPlayer.h"
#include "engine/SpriteRenderer.h"
#include "game/presentation/RunnerMotion.h"

#include <set>

namespace {

using GameTest::GameWorld;
using Pose = Game::RunnerMotion::Pose;

class RunnerMotionTest : public GameWorld {};

}  // namespace

TEST_F(RunnerMotionTest, RunnersMoveOnTheirOwnPlayerAndLeaveTheirDeathBehind)
{
	LoadGame();
	Data().isTimelineFinished = true;
	const Game::ContentLoader::MotionClips &clips = Game::ContentLoader::Of(world).RunnerMotion();
	// These are the clips meant for a runner's looks. The death clip is left out because it is
	// checked on the copy instead.
	const std::set<std::string> looksOnly{clips.run, clips.glide, clips.takeOff, clips.land, clips.rest};
	// Runners can be destroyed while the match runs, so they are kept as handles that are checked
	// again on every frame.
	std::vector<Engine::Handle<Game::RunnerMotion>> motions;
	for (const auto &object : world.Objects())
		if (auto *motion = object->GetComponent<Game::RunnerMotion>(); motion && !object->IsDestroyed())
			motions.emplace_back(motion);
	ASSERT_GE(motions.size(), 3u);

	std::set<Pose> seen;
	Engine::Handle<Engine::Object> death;
	bool deathPlayed = false;
	// At most 2400 steps are run. The loop ends early once a death copy has been checked and four
	// different poses have been seen.
	for (int frame = 0; frame < 60 * 40 && !(deathPlayed && seen.size() >= 4); ++frame) {
		world.Step(Frame);
		for (const auto &handle : motions) {
			const Game::RunnerMotion *motion = handle.Get();
			if (!motion || motion->GetObject().IsDestroyed())
				continue;
			seen.insert(motion->CurrentPose());
			const Game::PlayerController *runner = motion->runner.Get();
			ASSERT_TRUE(runner);
			const Engine::AnimationPlayer *logic = runner->anim.Get();
			ASSERT_TRUE(logic);
			// The two players must sit on different objects, so that a looks-only clip cannot
			// replace the one the logic waits on.
			ASSERT_NE(&logic->GetObject(), &motion->anim->GetObject());
			if (const Engine::AnimationClip *playing = logic->Current()) {
				ASSERT_FALSE(looksOnly.count(playing->name)) << playing->name << " on the logic's player";
			}
		}
		for (const auto &object : world.Objects())
			if (!death && object->Name() == "RunnerDeath" && !object->IsDestroyed()) {
				// The handle reads as empty once the copy is gone, so if poses are still missing
				// by then, the next death is checked as well.
				death = *object;
				const auto *player = object->GetComponentInChildren<Engine::AnimationPlayer>();
				ASSERT_TRUE(player);
				EXPECT_TRUE(player->IsPlaying(clips.death));
				std::vector<Engine::SpriteRenderer *> pictures;
				object->GetComponentsInChildren(pictures);
				EXPECT_GE(pictures.size(), 4u) << "the runner's pictures";
				deathPlayed = true;
			}
	}
	EXPECT_TRUE(seen.count(Pose::Run));
	EXPECT_TRUE(seen.count(Pose::Air));
	EXPECT_TRUE(seen.count(Pose::Glide));
	EXPECT_TRUE(seen.count(Pose::Land));
	ASSERT_TRUE(deathPlayed);
	// The loop can end on the very frame the copy appears, so its clip needs more time to finish.
	Run(1);
	EXPECT_FALSE(death) << "the copy goes when its clip is done";
}
