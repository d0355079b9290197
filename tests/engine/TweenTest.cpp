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
using Engine::LoopType;
using Engine::Object;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vec3;
using Engine::World;

using TweenTest = TweenWorld;

TEST_F(TweenTest, StandaloneTweenStartsFromTheValueAtTheEndOfItsDelay)
{
	Engine::Transform &t = Make("T");
	Tween tween = MoveX(t, 10, 1).SetDelay(0.5f);
	Run(0.25);
	t.SetLocalPosition({4, 7, 0});
	Run(0.25);
	EXPECT_TRUE(tween.IsStarted());
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 4);
	Run(0.5);
	EXPECT_NEAR(t.LocalPosition().x, 7, 1e-4);
	EXPECT_FLOAT_EQ(t.LocalPosition().y, 7);

	// Paused, it holds; played, it goes on from where it was.
	tween.Pause();
	Run(1);
	EXPECT_NEAR(t.LocalPosition().x, 7, 1e-4);
	EXPECT_TRUE(tween.IsActive());
	EXPECT_FALSE(tween.IsPlaying());
	tween.Play();
	Run(0.5);
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 10);
	EXPECT_FALSE(tween.IsActive());

	// On unscaled time a tween runs while game time stands still.
	world.GetTime().timeScale = 0;
	Tween game = MoveX(Make("Game"), 1, 0.5f);
	Engine::Transform &real = Make("Real");
	MoveX(real, 1, 0.5f).SetUpdate(true);
	Run(0.5);
	EXPECT_TRUE(game.IsActive());
	EXPECT_FLOAT_EQ(real.LocalPosition().x, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth)
{
	struct Case {
		LoopType type;
		int loops;
		// Seconds from the start and the position then; it has ended at the last one.
		std::vector<std::pair<double, float>> samples;
	};
	const std::vector<Case> cases{
		{LoopType::Restart, 2, {{0.25, 0.25f}, {1.25, 0.25f}, {1.75, 0.75f}, {2, 1}}},
		{LoopType::Yoyo, 3, {{0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 0}, {2.5, 0.5f}, {3, 1}}},
		{LoopType::Yoyo, 2, {{0.5, 0.5f}, {1, 1}, {1.5, 0.5f}, {2, 0}}},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo " : "restart ") << c.loops);
		journal.clear();
		Engine::Transform &t = Make("T");
		Tween tween = MoveX(t, 1, 1).SetLoops(c.loops, c.type).OnComplete(Note("done"));
		double now = 0;
		for (const auto &[time, position] : c.samples) {
			EXPECT_TRUE(tween.IsActive());
			Run(time - now);
			now = time;
			EXPECT_NEAR(t.LocalPosition().x, position, 1e-4) << "at " << time << " s";
		}
		EXPECT_FALSE(tween.IsActive());
		EXPECT_EQ(journal.size(), 1u);
	}

	// A pulse without end keeps going until killed; completing it ends the pass it is in.
	Engine::Transform &row = Make("Row");
	Tween pulse = Tween::Scale(world, row, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
	Run(10.25);
	EXPECT_TRUE(pulse.IsActive());
	EXPECT_NEAR(row.LocalScale().x, 1.05f, 1e-3);
	pulse.Complete();
	EXPECT_FLOAT_EQ(row.LocalScale().x, 1.1f);
	EXPECT_FALSE(pulse.IsActive());

	// A back-and-forth sequence undoes its steps in reverse order; its callbacks run going forward only.
	journal.clear();
	Engine::Transform &t = Make("S");
	Sequence seq = Sequence::Create(world);
	seq.Append(MoveX(t, 1, 1)).Append(MoveX(t, 2, 1)).AppendCallback(Note("end of steps")).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
	const std::vector<float> positions{1, 2, 1, 0};
	for (float expected : positions) {
		Run(1);
		EXPECT_NEAR(t.LocalPosition().x, expected, 1e-4);
	}
	EXPECT_EQ(Names(), (std::vector<std::string>{"end of steps", "done"}));
	EXPECT_FALSE(seq.IsActive());

	// Where steps overlap, the later one has the last word, on the way back as on the way there.
	Engine::Transform &o = Make("Overlap");
	Sequence overlap = Sequence::Create(world);
	overlap.Append(MoveX(o, 1, 1)).Insert(0.5f, MoveX(o, 3, 0.5f)).SetLoops(2, LoopType::Yoyo);
	Run(0.75);
	EXPECT_NEAR(o.LocalPosition().x, 1.75f, 1e-4);
	Run(0.5);
	EXPECT_NEAR(o.LocalPosition().x, 1.75f, 1e-4);
	Run(0.75);
	EXPECT_FLOAT_EQ(o.LocalPosition().x, 0);
}

TEST_F(TweenTest, KillByTargetReachesTheObjectItsTransformAndItsComponentsOnly)
{
	Object &a = world.CreateObject("A");
	auto &sprite = a.AddComponent<Engine::SpriteRenderer>();
	Object &b = world.CreateObject("B");
	Tween aScale = Tween::Scale(world, a.GetTransform(), 2.0f, 1).OnComplete(Note("aScale"));
	Tween aFade = Tween::Fade(world, sprite, 0, 1).OnComplete(Note("aFade"));
	Tween bScale = Tween::Scale(world, b.GetTransform(), 2.0f, 1);
	// A sequence that moves A goes with A's tweens; one that only calls back does not.
	Sequence aSeq = Sequence::Create(world);
	aSeq.AppendInterval(0.5f).Append(MoveX(a.GetTransform(), 1, 1)).AppendCallback(Note("aSeq"));
	Sequence plain = Sequence::Create(world);
	plain.AppendInterval(2).AppendCallback(Note("plain"));
	Run(0.5);

	// Killing by a component stops that component's tweens alone.
	EXPECT_EQ(world.Tweens().Kill(sprite), 1);
	EXPECT_FALSE(aFade.IsActive());
	EXPECT_TRUE(aScale.IsActive());
	EXPECT_TRUE(world.Tweens().IsTweening(a));

	EXPECT_EQ(world.Tweens().Kill(a), 2);
	EXPECT_FALSE(aScale.IsActive());
	EXPECT_FALSE(aSeq.IsActive());
	EXPECT_FALSE(world.Tweens().IsTweening(a));
	const float aScaleNow = a.GetTransform().LocalScale().x;
	Run(2);
	EXPECT_FLOAT_EQ(a.GetTransform().LocalScale().x, aScaleNow);
	EXPECT_NEAR(a.GetTransform().LocalPosition().x, 0, 1e-4);
	EXPECT_FLOAT_EQ(b.GetTransform().LocalScale().x, 2);
	EXPECT_FALSE(bScale.IsActive());
	// Killed tweens call nothing; the untouched sequence ran to its end.
	EXPECT_EQ(Names(), std::vector<std::string>{"plain"});
	EXPECT_EQ(world.Tweens().ActiveCount(), 0u);

	// A callback may kill every tween, its own sequence included, and handles stay safe to use.
	Sequence stopper = Sequence::Create(world);
	Tween other = MoveX(b.GetTransform(), 5, 1);
	stopper.AppendCallback([&] { world.Tweens().KillAll(); }).AppendCallback(Note("after KillAll"));
	Run(0.1);
	EXPECT_FALSE(stopper.IsActive());
	EXPECT_FALSE(other.IsActive());
	EXPECT_EQ(Names(), std::vector<std::string>{"plain"});
	other.Kill();
	stopper.Complete();
	EXPECT_EQ(world.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CompleteByTargetJumpsToTheEndsAndRunsTheCallbacks)
{
	Object &a = world.CreateObject("A");
	Engine::Transform &t = a.GetTransform();
	Tween scale = Tween::Scale(world, t, 3.0f, 1).OnComplete(Note("scale"));
	Sequence seq = Sequence::Create(world);
	seq.Append(MoveX(t, 1, 1)).AppendCallback(Note("seq callback")).Append(MoveX(t, 4, 1)).OnComplete(Note("seq"));
	// Completing a tween on another object, or killing by a target with nothing on it, touches none of these.
	Object &b = world.CreateObject("B");
	Tween other = Tween::Scale(world, b.GetTransform(), 2.0f, 1);
	Run(0.2);

	EXPECT_EQ(world.Tweens().Complete(a), 2);
	EXPECT_FLOAT_EQ(t.LocalScale().x, 3);
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 4);
	EXPECT_EQ(Names(), (std::vector<std::string>{"scale", "seq callback", "seq"}));
	EXPECT_FALSE(scale.IsActive());
	EXPECT_FALSE(seq.IsActive());
	EXPECT_TRUE(other.IsActive());
	EXPECT_EQ(world.Tweens().Complete(world.CreateObject("Nothing")), 0);

	// Kill with complete is the same; a callback that makes a new tween of the target keeps it.
	journal.clear();
	Tween first = MoveX(t, 10, 1);
	Tween chained;
	first.OnComplete([&] { chained = MoveX(t, 0, 1); });
	EXPECT_EQ(world.Tweens().Kill(a, true), 1);
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 10);
	EXPECT_TRUE(chained.IsActive());
	Run(1);
	EXPECT_FLOAT_EQ(t.LocalPosition().x, 0);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsDroppedWithoutCallingIt)
{
	Object &victim = world.CreateObject("Victim");
	auto &sprite = victim.AddComponent<Engine::SpriteRenderer>();
	Engine::SpriteRenderer *raw = &sprite;
	int setterCalls = 0;
	// The setter writes through a raw pointer: a call after the destruction would be caught by the sanitizer.
	auto read = [raw] { return raw->color.a; };
	auto write = [raw, &setterCalls](float a) {
		raw->color.a = a;
		++setterCalls;
	};
	Tween fade = Tween::To(world, sprite, read, write, 0.0f, 1).OnUpdate(Note("update")).OnComplete(Note("complete"));
	Object &survivor = world.CreateObject("Survivor");
	Sequence seq = Sequence::Create(world);
	seq.Append(MoveX(victim.GetTransform(), 1, 0.5f).OnComplete(Note("victim step")))
		.Append(MoveX(survivor.GetTransform(), 1, 0.5f))
		.AppendCallback(Note("sequence callback"));
	world.Step(0.1f);
	const int callsBefore = setterCalls;
	journal.clear();

	world.Destroy(victim);
	world.Step(0.1f);
	EXPECT_EQ(setterCalls, callsBefore + 1);
	journal.clear();
	Run(2);
	EXPECT_EQ(setterCalls, callsBefore + 1);
	EXPECT_FALSE(fade.IsActive());
	// The sequence leaves out the dead step and goes on with the rest.
	EXPECT_EQ(Names(), std::vector<std::string>{"sequence callback"});
	EXPECT_FLOAT_EQ(survivor.GetTransform().LocalPosition().x, 1);
	EXPECT_EQ(world.GetLog().Count("", Engine::Log::Level::Warning), 0);

	// A tween made on a target that is already gone is no tween at all, and says so.
	Tween none = Tween::To(
		world, Engine::Handle<Engine::SpriteRenderer>(), [] { return 0.0f; }, [](float) { ADD_FAILURE(); }, 1.0f, 1);
	EXPECT_FALSE(none.IsActive());
	EXPECT_EQ(world.GetLog().Count("the target is gone", Engine::Log::Level::Warning), 1);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextTweenUpdate)
{
	// As a window opens: scale to 0 at once, then grow when that completes.
	Engine::Transform &window = Make("Window");
	Tween grow;
	Tween hide = Tween::Scale(world, window, 0.0f, 0).OnComplete([&] { grow = Tween::Scale(world, window, 1.1f, 0.2f).SetEase(Ease::Linear); });
	EXPECT_FLOAT_EQ(window.LocalScale().x, 1);
	EXPECT_TRUE(hide.IsActive());
	world.Step(0.1f);
	EXPECT_FLOAT_EQ(window.LocalScale().x, 0);
	EXPECT_FALSE(hide.IsActive());
	// Made during the tween update, the next tween starts with the next one.
	ASSERT_TRUE(grow.IsActive());
	EXPECT_FALSE(grow.IsStarted());
	world.Step(0.1f);
	EXPECT_NEAR(window.LocalScale().x, 0.55f, 1e-4);

	// Looping forever cannot hold a zero-length tween, nor a sequence of zero-length steps.
	Engine::Transform &other = Make("Other");
	Tween forever = Tween::Scale(world, other, 2.0f, 0).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("tween"));
	Sequence fader = Sequence::Create(world);
	fader.Append(Tween::LocalMoveY(world, other, 5, 0)).AppendCallback(Note("sequence")).SetLoops(-1);
	world.Step(0.1f);
	EXPECT_FALSE(forever.IsActive());
	EXPECT_FALSE(fader.IsActive());
	EXPECT_FLOAT_EQ(other.LocalScale().x, 2);
	EXPECT_FLOAT_EQ(other.LocalPosition().y, 5);
	EXPECT_EQ(Names(), (std::vector<std::string>{"tween", "sequence"}));
}

TEST_F(TweenTest, SurvivorsTweenGoesOnAcrossASceneLoad)
{
	world.Scenes().Register("Lobby", [](World &w) { w.CreateObject("LobbyThing"); });
	world.Scenes().Register("Game", [](World &) {});
	world.Scenes().LoadNow("Lobby");
	Object &keeper = world.CreateObject("Keeper");
	keeper.DontDestroyOnLoad();
	Object *lobbyThing = nullptr;
	for (const auto &o : world.Objects())
		if (o->Name() == "LobbyThing")
			lobbyThing = o.get();
	ASSERT_NE(lobbyThing, nullptr);
	Tween kept = MoveX(keeper.GetTransform(), 1, 1).OnComplete(Note("kept"));
	Tween lost = MoveX(lobbyThing->GetTransform(), 1, 1).OnComplete(Note("lost"));
	Sequence later = Sequence::Create(world);
	later.AppendInterval(1).AppendCallback(Note("later"));
	Run(0.5);

	world.Scenes().Load("Game");
	Run(0.5);
	EXPECT_FALSE(lost.IsActive());
	EXPECT_FLOAT_EQ(keeper.GetTransform().LocalPosition().x, 1);
	EXPECT_EQ(Names(), (std::vector<std::string>{"kept", "later"}));
}

TEST_F(TweenTest, HandlesOutliveTheirWorld)
{
	auto other = std::make_unique<World>();
	other->GetLog().SetEcho(false);
	Tween tween = Tween::Scale(*other, other->CreateObject("T").GetTransform(), 2.0f, 1);
	Sequence seq = Sequence::Create(*other);
	seq.Append(tween);
	other.reset();
	EXPECT_FALSE(tween.IsActive());
	EXPECT_FALSE(seq.IsActive());
	tween.Kill();
	seq.AppendInterval(1).Complete();
}

TEST_F(TweenTest, PunchSpringsAroundThePresentValueAndComesBack)
{
	struct Case {
		int vibrato;
		float elasticity;
		bool swingsPast;
	};
	for (const Case c : {Case{10, 1, true}, Case{0, 1, false}, Case{10, 0, false}, Case{3, 0.5f, true}}) {
		SCOPED_TRACE(testing::Message() << "vibrato " << c.vibrato << " elasticity " << c.elasticity);
		Engine::Transform &t = Make("T");
		t.SetLocalScale(Vec3::One() * 0.7f);
		Tween punch = Tween::PunchScale(world, t, Vec3::One() * 0.3f, 0.2f, c.vibrato, c.elasticity);
		float highest = 0.7f, lowest = 0.7f;
		for (int i = 0; i < 400 && punch.IsActive(); ++i) {
			world.Step(0.001f);
			highest = std::max(highest, t.LocalScale().x);
			lowest = std::min(lowest, t.LocalScale().x);
			EXPECT_EQ(t.LocalScale().y, t.LocalScale().x);
		}
		EXPECT_FALSE(punch.IsActive());
		EXPECT_FLOAT_EQ(t.LocalScale().x, 0.7f);
		EXPECT_NEAR(highest, 1.0f, 0.01f);
		EXPECT_EQ(lowest < 0.7f - 0.01f, c.swingsPast);
	}
	// The punch position moves the local position the same way.
	Engine::Transform &p = Make("P");
	p.SetLocalPosition({1, 2, 3});
	Tween::PunchPosition(world, p, {0, 1, 0}, 0.2f, 0).Complete();
	EXPECT_EQ(p.LocalPosition(), (Vec3{1, 2, 3}));
}
