/*
 * Drives a coin counter's sound through Begin, frames and End, and reads from the recording output
 * which clips started and which still sound.
 */
#include "tests/ui/SoundWorld.h"

#include "tests/ui/UiWorld.h"

#include "content/ContentLoader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "ui/AudioController.h"
#include "ui/CoinCountSound.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using CoinCountSoundTest = SoundWorld;

TEST_F(CoinCountSoundTest, ACountTicksOnceWhateverItsStepsAndRingsWhenDone)
{
	Engine::Object &counter = world.CreateObject("Coins", canvas);
	Game::CoinCountSound &sound = Game::CoinCountSound::On(counter);
	EXPECT_EQ(&Game::CoinCountSound::On(counter), &sound) << "one sound per counter";
	// An End with no Begin before it must stay silent.
	sound.End();
	EXPECT_TRUE(out.started.empty()) << "no ring without a count";

	sound.Begin();
	// Half a second of frames, during which the tick clip must have been started just once and
	// still be on.
	for (int step = 0; step < 30; ++step)
		Frames(1);
	EXPECT_EQ(out.Count(ticks), 1);
	EXPECT_TRUE(out.Sounding(ticks));
	sound.End();
	EXPECT_FALSE(out.Sounding(ticks)) << "the ticks are cut short when the count is done";
	EXPECT_EQ(out.Count(coin), 1);
	// The count is already over, so a repeated End adds no second ring.
	sound.End();
	EXPECT_EQ(out.Count(coin), 1) << "one ring per count";
}
