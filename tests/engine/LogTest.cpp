/*
 * Captures standard error around a run of log calls to check which entries are echoed, how often,
 * and that repeats are still counted.
 */
#include "engine/Log.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/headless/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

TEST(Log, WarningsAndErrorsByDefaultEachSaidOnceAndEveryEntryKept)
{
	Engine::Log log;
	log.SetCapture(true);
	testing::internal::CaptureStderr();
	log.Info("a detail");
	log.Error("cannot save");
	log.Error("cannot save");
	log.Warning("odd value");
	log.Error("another problem");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] cannot save\n[warning] odd value\n[error] another problem\n");
	EXPECT_EQ(log.Count("cannot save"), 2) << "the log keeps every entry";

	// At this level details are echoed every time, repeats included, while "cannot save" stays
	// silent because the same log echoed it in the first half.
	log.SetEchoLevel(Engine::Log::Level::Info);
	testing::internal::CaptureStderr();
	log.Info("a detail");
	log.Info("a detail");
	log.Error("cannot save");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] a detail\n[info] a detail\n");
}
