/*
 * Checks when circle contacts begin, stay and end. The fixture holds a zone and an egg whose
 * recorders write to one shared journal; a test moves or changes an object, steps the world and
 * then reads the journal or the contact count. Changes show after a step, so each check follows
 * one.
 */
#include "Recorder.h"

#include "engine/CircleCollider.h"
#include "engine/ContactSystem.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using Engine::Object;
using Engine::World;
using Journal = std::vector<std::string>;

namespace {
struct ContactSystemTest : ::testing::Test {
	// The order of these members matters: zone and egg are built by Make, which needs the journal
	// and the world, and the journal outlives the world whose recorders point to it.
	Journal journal;
	World world;
	Object &zone = Make("Zone", {0, 0}, 1);
	Object &egg = Make("Egg", {5, 0}, 0.5f);

	Object &Make(const char *name, Engine::Vec2 at, float radius)
	{
		Object &o = world.CreateObject(name);
		o.GetTransform().SetPosition({at.x, at.y, 0});
		o.AddComponent<Engine::CircleCollider>().radius = radius;
		auto &r = o.AddComponent<Recorder>();
		r.journal = &journal;
		r.label = name;
		return o;
	}
	void MoveEgg(float x) { egg.GetTransform().SetPosition({x, 0, 0}); }
	int ZoneContacts() { return zone.GetComponent<Recorder>()->contacts; }
	void Step() { world.Step(1.0f / 60); }
	// Drops the Update and Start entries that stepping adds, so the journal can be compared with
	// contact entries alone.
	void Forget()
	{
		std::erase_if(journal, [](const std::string &s) { return s.find('.') != std::string::npos && (s.ends_with(".Update") || s.ends_with(".Start")); });
	}
};
}  // namespace

TEST_F(ContactSystemTest, BeginStaysFromTheNextFrameAndEndsOnParting)
{
	Step();
	// The radii add up to 1 + 0.5 = 1.5, so the circles overlap at distance 1 and are apart at the
	// 3 used further down.
	MoveEgg(1);
	Step();
	Forget();
	EXPECT_EQ(journal, (Journal{"Zone.Enter:Egg", "Egg.Enter:Zone"}));
	journal.clear();
	Step();
	Forget();
	EXPECT_EQ(journal, (Journal{"Zone.Stay:Egg", "Egg.Stay:Zone"}));
	journal.clear();
	MoveEgg(3);
	Step();
	Forget();
	EXPECT_EQ(journal, (Journal{"Zone.Exit:Egg", "Egg.Exit:Zone"}));
}

TEST_F(ContactSystemTest, ContactEndsWhenEitherSideGoesAway)
{
	struct Case {
		const char *name;
		// A plain function pointer is enough, as the lambdas capture nothing.
		void (*end)(World &, Object &egg);
	};
	const Case cases[] = {
		{"destroyed", [](World &w, Object &e) { w.Destroy(e); }},
		{"deactivated", [](World &, Object &e) { e.SetActive(false); }},
		{"collider disabled", [](World &, Object &e) { e.GetComponent<Engine::CircleCollider>()->SetEnabled(false); }},
	};
	for (const Case &c : cases) {
		// Each case gets a journal and a world of its own, so an egg ended in one cannot affect
		// the next. The two objects are not moved and overlap from the start.
		Journal j;
		World w;
		Object &z = w.CreateObject("Zone");
		z.AddComponent<Engine::CircleCollider>().radius = 1;
		auto &zr = z.AddComponent<Recorder>();
		zr.journal = &j;
		Object &e = w.CreateObject("Egg");
		e.AddComponent<Engine::CircleCollider>().radius = 0.5f;
		w.Step(0.1f);
		EXPECT_EQ(zr.contacts, 1) << c.name;
		c.end(w, e);
		w.Step(0.1f);
		// The zone's recorder must drop to 0 as well as the system's own count, although it is the
		// other side that went away.
		EXPECT_EQ(zr.contacts, 0) << c.name;
		EXPECT_EQ(w.Contacts().ContactCount(), 0) << c.name;
	}
}

TEST_F(ContactSystemTest, LayerTableDecidesWhoTouches)
{
	world.Contacts().SetLayersTouch(3, 4, false);
	zone.SetLayer(3);
	egg.SetLayer(4);
	MoveEgg(0.5f);
	Step();
	EXPECT_EQ(ZoneContacts(), 0);
	// The position stays the same. With both objects on layer 3 the blocked pair 3 and 4 no longer
	// applies, and the next step finds the contact.
	egg.SetLayer(3);
	Step();
	EXPECT_EQ(ZoneContacts(), 1);
}

TEST_F(ContactSystemTest, RadiusScalesWithTheWorldScale)
{
	MoveEgg(2.0f);
	Step();
	EXPECT_EQ(ZoneContacts(), 0);
	// At distance 2 the radii of 1 and 0.5 do not reach. Scaling the zone by 2 makes its radius 2,
	// and 2.5 does.
	zone.GetTransform().SetLocalScale({2, 2, 1});
	Step();
	EXPECT_EQ(ZoneContacts(), 1);
}

TEST_F(ContactSystemTest, DestroyingInsideAContactCallIsSafe)
{
	// A runner that destroys the projectile it touches.
	struct Eater : Engine::Component {
		void OnTriggerEnter(Engine::CircleCollider &other) override { GetWorld().Destroy(other.GetObject()); }
	};
	zone.AddComponent<Eater>();
	MoveEgg(0.5f);
	// The egg is destroyed from within the zone's enter call, while contacts are being reported.
	// After the second step neither a contact nor the egg may be left.
	Step();
	Step();
	EXPECT_EQ(ZoneContacts(), 0);
	EXPECT_EQ(world.Objects().size(), 1u);
}
