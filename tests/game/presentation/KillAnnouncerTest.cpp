/*
 * Opens a plain window, then a kill banner, and counts the common opening sound: it is 1 after the
 * window and must stay 1 after the banner.
 */
#include "game/presentation/KillAnnouncer.h"
#include "tests/ui/SoundWorld.h"

#include "ui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using KillAnnouncerTest = SoundWorld;

TEST_F(KillAnnouncerTest, AKillBannerOpensWithOnlyItsOwnSound)
{
	Game::WindowManager &manager = Game::WindowManager::Instance();
	ASSERT_TRUE(manager.Open(WindowOf<Game::Window>("Plain"), true, true));
	EXPECT_EQ(out.Count(opening), 1);
	ASSERT_TRUE(manager.Open(WindowOf<Game::KillAnnouncer>("Banner"), true, true));
	EXPECT_EQ(out.Count(opening), 1);
}

}  // namespace
