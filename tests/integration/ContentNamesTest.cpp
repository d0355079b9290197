// Every sprite, clip and sound that the content names exists: sprites as atlas frames, clips in the
// clip record, sounds as staged Ogg files.
#include "tests/game/GameWorld.h"

#include "content/ContentLoader.h"
#include "engine/AnimationPlayer.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "shell/Install.h"
#include "ui/AudioController.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using GameTest::GameWorld;

class ContentNames : public GameWorld {
protected:
	ContentNames() : GameWorld(&Game::Install) {}

	const Game::ContentLoader &Content() { return Game::ContentLoader::Of(world); }

	// Builds every registered template once, so their animation players and sources exist.
	void InstantiateAll()
	{
		// The game is loaded first, so the world holds the scene's own objects as well as the
		// template copies added next to them.
		LoadGame();
		for (const std::string &name : world.GetResources().TemplateNames())
			if (auto templ = world.GetResources().FindTemplate(name))
				world.Instantiate(*templ);
	}
};

TEST_F(ContentNames, EverySoundIsAStagedClipWithALength)
{
	// Names come from two places: the list the content gives, and the clips set on the audio
	// sources of built objects. The set checks a name found in both only once.
	const std::vector<std::string> named = Content().SoundNames();
	std::set<std::string> sounds(named.begin(), named.end());
	InstantiateAll();
	for (const auto &object : world.Objects()) {
		// One object can carry several sources, so all of them are collected rather than the
		// first.
		std::vector<Engine::AudioSource *> sources;
		object->GetComponents(sources);
		for (const auto *source : sources)
			if (source->clip.IsSet())
				sounds.insert(source->clip.name);
	}
	// Without this, an empty set would let the loop below pass with nothing checked.
	ASSERT_FALSE(sounds.empty());
	for (const std::string &name : sounds) {
		// Sounds are named without their folder, which is added here.
		const auto clip = Engine::AudioClip::Load(world.GetResources(), world.GetLog(), "Audio/" + name);
		ASSERT_TRUE(clip) << name;
		EXPECT_EQ(clip->file.extension(), ".ogg") << name;
		EXPECT_GT(clip->length, 0.05f) << name;
	}
	// The match's music: an opening that plays out, then a loop.
	const Game::AudioController *hub = Game::AudioController::Instance();
	ASSERT_TRUE(hub);
	EXPECT_GT(hub->clip1.length, 2.0f);
	EXPECT_GT(hub->clip2.length, 8.0f);
}

TEST_F(ContentNames, EveryClipTheCodePlaysIsHeldWhereItIsPlayed)
{
	// The clips that the code plays by name.
	for (const char *name : {"Common_Idle", "Common_Jump", "Common_FastFall", "Common_Compression", "Mystery_Idle", "AltAnim_Lobby", "Common_Chest_Jump",
			 "Common_Chest_Idle", "Ding_dong", "DotsBounce", "DotsFlash", "Crown_drop", "Crown_idle", "Shield_Start", "Shield_Idle", "Egg_roll", "Shit_anim",
			 "Pumpkinbullet_anim", "Rocket_anim", "Soplya_anim", "Snowball_anim", "enemy_bot_Idle", "enemy_bot_Attack", "NameLabel_Show", "Fx_Pop"})
		EXPECT_TRUE(Content().Clip(name)) << name;
	InstantiateAll();
	int players = 0;
	for (const auto &object : world.Objects())
		if (const auto *player = object->GetComponent<Engine::AnimationPlayer>()) {
			++players;
			// A player's list may hold an empty entry where a clip was not found, so each one is
			// tested.
			for (const auto &clip : player->clips)
				EXPECT_TRUE(clip) << object->Name();
			// A default clip is optional; when one is named, the player itself must hold it, not
			// just the clip record.
			if (!player->defaultClip.empty()) {
				EXPECT_TRUE(player->HasClip(player->defaultClip)) << object->Name() << ": " << player->defaultClip;
			}
		}
	// Guards against a pass in which hardly any players were built.
	EXPECT_GT(players, 10);
}

TEST_F(ContentNames, EverySpriteTheRecordsNameHasAFrame)
{
	// Atlases are a product of the build, so a missing folder skips the test instead of failing
	// it.
	const fs::path atlas = world.GetResources().Root() / "Atlas";
	if (!fs::exists(atlas))
		GTEST_SKIP() << "no atlases were built";
	// Frame names from all pages go into one set, because a sprite may be on whichever page it was
	// packed into.
	std::set<std::string> frames;
	for (const auto &entry : fs::directory_iterator(atlas))
		if (entry.path().extension() == ".json") {
			const auto page = nlohmann::json::parse(std::ifstream(entry.path()));
			for (const auto &[name, frame] : page.at("frames").items())
				frames.insert(name);
		}
	for (const std::string &sprite : Content().SpriteNames())
		EXPECT_TRUE(frames.count(sprite)) << sprite;
}

}  // namespace
