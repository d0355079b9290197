// The lobby's music in a browser, whose sounds arrive after the lobby is up: it starts once they are in.
#include "tests/game/GameWorld.h"
#include "tests/platform/audio/MixedForTest.h"

#include "engine/audio/AudioSystem.h"
#include "shell/Install.h"
#include "shell/LobbyScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(LobbyMusic, StartsOnceTheSoundsArriveAfterTheLobbyIsUp)
{
	// The game's assets without their sounds, as a browser has them before the rest of the download.
	const fs::path shipped = ORBIT_ASSETS_DIR;
	const TestSupport::TempFolder data("lobby-music-data"), assets("lobby-music-assets");
	for (const auto &entry : fs::directory_iterator(shipped))
		if (entry.path().filename() != "Audio")
			fs::create_symlink(entry.path(), assets.path / entry.path().filename());
	fs::create_directory(assets.path / "Audio");
	auto world = GameTest::GameWorld::Make(data.path, 5, assets.path, &Game::Install);
	auto &output = world->GetAudio().AttachOutput<TestSupport::MixedForTest>(assets.path / "Audio", world->GetLog());
	world->Scenes().LoadNow(Game::LobbyScene::sceneName);
	for (int i = 0; i < 120; ++i)
		world->Step(1.0f / 60);
	EXPECT_EQ(output.Loudest(), 0.0f);

	for (const auto &entry : fs::directory_iterator(shipped / "Audio"))
		fs::copy_file(entry.path(), assets.path / "Audio" / entry.path().filename());
	output.ForgetMissingClips();
	world->Step(1.0f / 60);
	EXPECT_GT(output.Loudest(), 0.01f) << "the lobby's music plays";
}

}  // namespace
