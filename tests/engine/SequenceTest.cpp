#include "TweenWorld.h"

#include "engine/Ease.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "engine/TweenPropertyNode.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vec3;
using Engine::World;

using SequenceTest = TweenWorld;

TEST_F(SequenceTest, SequenceStepsTakeTheirStartValueWhenTheyStart)
{
	Engine::Transform &badge = Make("Badge");
	float startOfShrink = -1;
	Sequence seq = Sequence::Create(world);
	seq.Append(Tween::Scale(world, badge, 0.0f, 0))
		.Append(Tween::Scale(world, badge, 1.2f, 0.1f))
		.Append(Tween::Scale(world, badge, 1.0f, 0.05f).OnStart([&] { startOfShrink = badge.LocalScale().x; }))
		.OnComplete(Note("done"));
	// Nothing moves before the first tween update, and the steps read nothing until they start.
	EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);

	// Default easing is out-quadratic: half the time gives three quarters of the way.
	world.Step(0.05f);
	EXPECT_NEAR(badge.LocalScale().x, 1.2f * 0.75f, 1e-4);
	EXPECT_EQ(badge.LocalScale().y, badge.LocalScale().x);
	world.Step(0.05f);
	EXPECT_NEAR(badge.LocalScale().x, 1.2f, 1e-4);
	world.Step(0.025f);
	EXPECT_NEAR(startOfShrink, 1.2f, 1e-4);
	EXPECT_NEAR(badge.LocalScale().x, 1.2f - 0.2f * 0.75f, 1e-4);
	world.Step(0.025f);
	EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
	EXPECT_EQ(Names(), std::vector<std::string>{"done"});
	EXPECT_FALSE(seq.IsActive());

	// Jumping over every step at once still hands each step what the one before it left.
	badge.SetLocalScale(Vec3::One() * 5);
	startOfShrink = -1;
	Sequence jump = Sequence::Create(world);
	jump.Append(Tween::Scale(world, badge, 0.0f, 0)).Append(Tween::Scale(world, badge, 1.2f, 0.1f)).Append(Tween::Scale(world, badge, 1.0f, 0.05f).OnStart([&] {
		startOfShrink = badge.LocalScale().x;
	}));
	jump.Complete();
	EXPECT_FLOAT_EQ(startOfShrink, 1.2f);
	EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
	EXPECT_FALSE(jump.IsActive());
}

TEST_F(SequenceTest, SequencePlacesStepsAndCallbacksAtTheirTimes)
{
	// Frames step through the timeline; Complete jumps over it: the order is the same either way.
	for (const bool jump : {false, true}) {
		SCOPED_TRACE(jump ? "complete at once" : "frame by frame");
		journal.clear();
		Engine::Transform &t = Make("T");
		auto step = [&](const char *name, float duration) {
			return MoveX(t, 1, duration).OnStart(Note(std::string(name) + ".start")).OnComplete(Note(std::string(name) + ".end"));
		};
		Sequence seq = Sequence::Create(world);
		seq.Append(step("a", 0.2f))
			.Join(step("b", 0.1f))
			.AppendInterval(0.1f)
			.AppendCallback(Note("last"))
			.Insert(0.1f, step("c", 0.1f))
			.InsertCallback(0.15f, Note("middle"))
			.PrependInterval(0.05f)
			.OnComplete(Note("done"));
		const double begin = world.GetTime().time;
		if (jump)
			seq.Complete();
		else
			Run(0.5);
		const std::vector<std::pair<std::string, double>> expected{
			{"a.start", 0.05},
			{"b.start", 0.05},
			{"b.end", 0.15},
			{"c.start", 0.15},
			{"middle", 0.2},
			{"a.end", 0.25},
			{"c.end", 0.25},
			{"last", 0.35},
			{"done", 0.35},
		};
		ASSERT_EQ(journal.size(), expected.size());
		for (std::size_t i = 0; i < expected.size(); ++i) {
			EXPECT_EQ(journal[i].first, expected[i].first);
			if (!jump) {
				EXPECT_NEAR(journal[i].second - begin, expected[i].second, 1e-4) << journal[i].first;
			}
		}
		EXPECT_FALSE(seq.IsActive());
	}
}

TEST_F(SequenceTest, SequenceRefusesStepsItCannotTake)
{
	Engine::Transform &t = Make("T");
	Tween running = MoveX(t, 1, 1);
	world.Step(0.1f);
	Sequence seq = Sequence::Create(world);
	seq.Append(running);
	EXPECT_EQ(world.GetLog().Count("already running", Engine::Log::Level::Warning), 1);
	seq.AppendInterval(0.5f);
	world.Step(0.1f);
	seq.Append(MoveX(t, 2, 1)).AppendCallback([] {});
	EXPECT_EQ(world.GetLog().Count("once the sequence has started", Engine::Log::Level::Warning), 2);
	Run(1);
	// The refused tween ran on its own.
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);

	// A step cannot be told apart from its sequence: pausing or completing it alone does nothing,
	// killing it leaves it out.
	Engine::Transform &u = Make("U");
	Tween first = MoveX(u, 1, 1);
	Tween second = MoveX(u, 3, 1);
	Sequence both = Sequence::Create(world);
	both.Append(first).Append(second);
	first.Complete();
	second.Kill();
	Run(2.5);
	EXPECT_FLOAT_EQ(u.LocalPosition().x, 1);
	EXPECT_FALSE(both.IsActive());
}
