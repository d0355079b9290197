/*
 * Checks how a world runs the life of its objects: component callbacks, frame steps, destruction,
 * parenting, lookups and templates. Many cases attach a Recorder that appends entries such as
 * "r.Awake" to a journal, so one comparison proves both which callbacks ran and in what order.
 * Game time moves when a test calls Step, which separates callbacks that run at once from those
 * that wait for a frame.
 */
#include "Recorder.h"

#include "engine/Template.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using Engine::Object;
using Engine::World;
using Journal = std::vector<std::string>;

namespace {
Engine::TemplateRef RecorderTemplate(Journal &journal, bool componentEnabled = true)
{
	// The maker holds the journal by reference, so the journal must outlive the last use of the
	// template. Journal and enabled state are set after AddComponent, yet Awake is still recorded,
	// because Instantiate runs it once the maker has returned.
	return Engine::MakeTemplate("Probe", [&journal, componentEnabled](World &world) -> Object & {
		Object &root = world.CreateObject("Probe");
		auto &r = root.AddComponent<Recorder>();
		r.journal = &journal;
		r.SetEnabled(componentEnabled);
		return root;
	});
}
}  // namespace

TEST(World, CopyGetsAwakeAndOnEnableAtOnceAndStartInTheNextUpdatePhase)
{
	Journal journal;
	World world;
	Object &copy = world.Instantiate(*RecorderTemplate(journal));
	EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
	// The maker can set fields before Start.
	copy.GetComponent<Recorder>()->label = "set";
	world.Step(0.1f);
	EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "set.Start", "set.Update"}));
}

TEST(World, DisabledComponentGetsAwakeButNoStartUntilEnabled)
{
	Journal journal;
	World world;
	Object &copy = world.Instantiate(*RecorderTemplate(journal, false));
	world.Step(0.1f);
	EXPECT_EQ(journal, (Journal{"r.Awake"}));
	copy.GetComponent<Recorder>()->SetEnabled(true);
	world.Step(0.1f);
	EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST(World, InactiveObjectWaitsForActivationBeforeAwake)
{
	Journal journal;
	World world;
	world.BeginBuild();
	Object &parent = world.CreateObject("Parent");
	// The child itself stays active; its inactive parent alone keeps it from waking, even through
	// a whole Step.
	parent.SetActive(false);
	Object &child = world.CreateObject("Child", &parent);
	child.AddComponent<Recorder>().journal = &journal;
	world.EndBuild();
	world.Step(0.1f);
	EXPECT_TRUE(journal.empty());
	parent.SetActive(true);
	EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
	parent.SetActive(false);
	EXPECT_EQ(journal.back(), "r.OnDisable");
}

TEST(World, DestroyedObjectStaysReadableUntilTheFrameEnds)
{
	Journal journal;
	World world;
	Object &victim = world.CreateObject("Victim");
	victim.AddComponent<Recorder>().journal = &journal;
	Engine::Handle<Object> handle(victim);
	world.Step(0.1f);
	// Drops the start-up entries, so the last comparison sees just the final frame.
	journal.clear();

	// Destroy marks the object but leaves it in place, so the handle still resolves until the next
	// Step removes it.
	world.Destroy(victim);
	EXPECT_TRUE(handle);
	EXPECT_TRUE(handle->IsDestroyed());
	EXPECT_EQ(handle->Name(), "Victim");
	world.Step(0.1f);
	EXPECT_FALSE(handle);
	// It still updated in its last frame, then went away in order.
	EXPECT_EQ(journal, (Journal{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST(World, DelayedDestroyCountsGameTimeAndTakesChildren)
{
	World world;
	Object &parent = world.CreateObject("Parent");
	Engine::Handle<Object> child(world.CreateObject("Child", &parent));
	world.GetTime().timeScale = 0.5f;
	world.Destroy(parent, 1.0f);
	// At half speed a 0.1 s step adds 0.05 s of game time: 19 steps reach 0.95 s and the twentieth
	// reaches the 1 s delay.
	for (int i = 0; i < 19; ++i)
		world.Step(0.1f);
	EXPECT_TRUE(child);
	world.Step(0.1f);
	EXPECT_FALSE(child);
	EXPECT_TRUE(world.Objects().empty());
}

TEST(World, UpdatesRunInCreationOrder)
{
	Journal journal;
	World world;
	for (const char *name : {"a", "b", "c"}) {
		auto &r = world.CreateObject(name).AddComponent<Recorder>();
		r.journal = &journal;
		r.label = name;
	}
	world.Step(0.1f);
	// The first step also brought Start; the second holds updates alone.
	journal.clear();
	world.Step(0.1f);
	EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST(World, ReparentingKeepsTheWorldPosition)
{
	World world;
	Object &a = world.CreateObject("A");
	a.GetTransform().SetPosition({1, 2, 0});
	a.GetTransform().SetLocalEulerAngles({0, 0, 90});
	a.GetTransform().SetLocalScale({2, 2, 2});
	Object &b = world.CreateObject("B");
	b.GetTransform().SetPosition({3, 0, 0});
	// The local position has to be recomputed here: the world offset (2, -2) turned back by 90
	// degrees and halved gives (-1, -1).
	b.SetParent(&a);
	const Engine::Vec3 p = b.GetTransform().Position();
	EXPECT_NEAR(p.x, 3, 1e-5);
	EXPECT_NEAR(p.y, 0, 1e-5);
	// The local offset (1, 0) of a turned, doubled parent lies 2 units up from it.
	const Engine::Vec3 q = a.GetTransform().TransformPoint({1, 0, 0});
	EXPECT_NEAR(q.x, 1, 1e-5);
	EXPECT_NEAR(q.y, 4, 1e-5);
}

TEST(World, LookupsByTypeTagAndInactiveChildren)
{
	World world;
	Object &root = world.CreateObject("Root");
	Object &hidden = world.CreateObject("Hidden", &root);
	hidden.SetTag("Enemy");
	hidden.AddComponent<Recorder>();
	hidden.SetActive(false);
	// Both the child lookup and the tag lookup skip inactive objects unless told otherwise.
	EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
	EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
	EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
	hidden.SetActive(true);
	EXPECT_EQ(world.FindWithTag("Enemy"), &hidden);
	EXPECT_EQ(world.FindObjectOfType<Recorder>(), hidden.GetComponent<Recorder>());
}

TEST(World, TemplatesAreComparedByIdentity)
{
	Journal journal;
	auto first = RecorderTemplate(journal);
	auto second = RecorderTemplate(journal);
	auto again = first;
	// Two templates with the same content still differ; a copied reference is equal to its source.
	EXPECT_EQ(first, again);
	EXPECT_NE(first, second);
}

TEST(World, PlacedCopyGetsParentPositionAndRotation)
{
	Journal journal;
	World world;
	Object &parent = world.CreateObject("Parent");
	parent.GetTransform().SetPosition({10, 0, 0});
	// The given position is in world space, so under a parent at x = 10 the local x becomes 1 - 10
	// = -9.
	Object &copy = world.Instantiate(*RecorderTemplate(journal), {1, 2, 0}, Engine::Quat::AboutZ(45), &parent);
	EXPECT_EQ(copy.Parent(), &parent);
	EXPECT_NEAR(copy.GetTransform().Position().x, 1, 1e-5);
	EXPECT_NEAR(copy.GetTransform().EulerAngles().z, 45, 1e-3);
	EXPECT_NEAR(copy.GetTransform().LocalPosition().x, -9, 1e-5);
}
