/*
 * Announces kills at chosen moments and checks where each banner stands, when it shows and when it
 * is gone. With two banners on show, a further one is created at once but waits hidden until a
 * place is free. Each test gets its own world and manager, takes the manager's two places as
 * reference heights and sets its waits around a banner life of 2 s.
 */
#include "tests/game/presentation/PresentationWorld.h"

#include "common/AnimationUtils.h"
#include "engine/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/AnnouncerManager.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/MatchScreenContent.h"

#include <gtest/gtest.h>

namespace {

using Banner = Engine::Handle<Game::KillAnnouncer>;

struct AnnouncerManagerTest : ::testing::Test, PresentationWorld {
	Game::AnnouncerManager *manager = nullptr;
	float top = 0, lower = 0;

	AnnouncerManagerTest()
	{
		Game::MatchScreenContent::Register(world);
		Engine::Object &copy = world.Instantiate(*world.GetResources().FindTemplate("AnnouncerManager"), canvas);
		manager = copy.GetComponent<Game::AnnouncerManager>();
		Frames(1);
		// Place 0 is the top, where a new banner appears; place 1 is the lower one, to which the
		// older banner moves.
		top = manager->announcerTransform[0]->Position().y;
		lower = manager->announcerTransform[1]->Position().y;
	}
	// Each match overwrites the last, so the result is the newest banner only as long as the world
	// lists objects in order of creation. Waiting banners are found too; with no live banner the
	// handle stays empty.
	Banner Newest() const
	{
		Banner newest;
		for (const auto &o : world.Objects())
			if (auto *b = o->GetComponent<Game::KillAnnouncer>(); b && !o->IsDestroyed())
				newest = b;
		return newest;
	}
	Banner Announce(const std::string &killer, const std::string &victim)
	{
		manager->CallAnnouncer(killer, victim);
		return Newest();
	}
	static float Y(const Banner &b) { return b->GetTransform().Position().y; }
};

TEST_F(AnnouncerManagerTest, ThreeDeathsWithinASecondShowTwoBannersAndTheThirdWhenTheFirstEnds)
{
	EXPECT_EQ(Game::AnnouncerManager::Instance(), manager);
	// Later waits are worked out from this moment, so that an overshoot in one RunFor does not
	// carry into the next.
	const double start = Now();
	Banner a = Announce("Bob", "Ann");
	EXPECT_FLOAT_EQ(Y(a), top);
	RunFor(0.4);
	Banner b = Announce("Ann", "Cid");
	EXPECT_FLOAT_EQ(Y(b), top);
	RunFor(0.4);
	Banner c = Announce("Bob", "Dan");
	EXPECT_EQ(manager->currentAnnouncers.size(), 2u);
	ASSERT_EQ(manager->awaitingAnnouncers.size(), 1u);
	EXPECT_EQ(manager->awaitingAnnouncers.front(), c);
	EXPECT_FLOAT_EQ(c->Progress(), 0);

	// The first moved down when the second appeared; the third waits hidden.
	RunFor(start + 1.0 - Now());
	EXPECT_NEAR(Y(a), lower, 0.01f);
	EXPECT_FLOAT_EQ(Y(b), top);
	EXPECT_FLOAT_EQ(c->Progress(), 0);

	// The first ends 2 s after it appeared; the third then shows at the top and the second moves down.
	RunFor(start + 1.98 - Now());
	EXPECT_TRUE(a);
	EXPECT_FLOAT_EQ(c->Progress(), 0);
	RunFor(start + 2.02 - Now());
	EXPECT_FALSE(a);
	const double thirdShown = Now();
	EXPECT_FLOAT_EQ(c->Progress(), 1);
	EXPECT_FLOAT_EQ(Y(c), top);
	EXPECT_EQ(manager->currentAnnouncers.size(), 2u);
	EXPECT_TRUE(manager->awaitingAnnouncers.empty());
	// About 0.3 s after the third was shown, the second is still between the two places. It
	// appeared at about 0.4 s, so it ends near 2.4 s, just before the check at 2.45 s.
	RunFor(start + 2.3 - Now());
	EXPECT_LT(Y(b), top - 10);
	EXPECT_GT(Y(b), lower);
	RunFor(start + 2.45 - Now());
	EXPECT_FALSE(b);  // 2 s after it appeared
	// The third lives its own 2 seconds from when it was shown.
	RunFor(thirdShown + 1.95 - Now());
	EXPECT_TRUE(c);
	RunFor(0.1);
	EXPECT_FALSE(c);
	EXPECT_TRUE(manager->currentAnnouncers.empty());
}

TEST_F(AnnouncerManagerTest, AnAlmostFadedBannerIsNotMovedDown)
{
	Banner a = Announce("Bob", "Ann");
	RunFor(1.9);
	ASSERT_LT(a->Progress(), 0.1f);
	Announce("Bob", "Cid");
	// This checks at about 1.95 s, while the first banner still lives and its handle can be read.
	RunFor(0.05);
	EXPECT_FLOAT_EQ(Y(a), top);
}

TEST_F(AnnouncerManagerTest, TheBannerShowsTheKillerOrTheIconOfADeathWithoutOne)
{
	// A killer equal to the victim gives the same result as an empty one: no left text and the
	// cross. The word "disconnect" selects its own icon and is not shown as a name.
	const struct {
		const char *killer;
		const char *left;
		const char *icon;
	} cases[] = {
		{"Bob", "Bob", "Icon_target"},
		{"Ann", "", "Icon_cross"},  // fell on its own projectile
		{"", "", "Icon_cross"},
		{"disconnect", "", "Icon_disconnect"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.killer);
		Banner banner = Announce(c.killer, "Ann");
		EXPECT_EQ(banner->leftText->text, c.left);
		EXPECT_EQ(banner->rightText->text, "Ann");
		EXPECT_EQ(banner->icon->sprite, c.icon);
		// Outlasts the 2 s life, so the next case starts with no banner on show.
		RunFor(2.1);
		EXPECT_FALSE(banner);
	}
}

}  // namespace
