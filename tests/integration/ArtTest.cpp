// The texture atlases that the build draws: well-formed pages, and a frame for every sprite the content names.
#include "tests/game/GameWorld.h"

#include "data/CharacterList.h"
#include "engine/AnimationPlayer.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/match/PlayerController.h"
#include "game/match/VisualChanger.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/Scoreboard.h"
#include "progression/Debriefing.h"
#include "services/ads/AdVideoScreen.h"
#include "shell/Install.h"
#include "shell/LobbyScene.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using GameTest::GameWorld;

// The atlases, drawn by the build into the staged assets folder.
fs::path AtlasDir()
{
	return fs::path(ORBIT_ASSETS_DIR) / "Atlas";
}

struct Rect {
	int x, y, w, h;
	auto operator<=>(const Rect &) const = default;
};

// Every frame of every page by name; fails the test on a malformed page.
void LoadFrames(const fs::path &dir, std::map<std::string, Rect> &frames)
{
	for (const auto &entry : fs::directory_iterator(dir)) {
		if (entry.path().extension() != ".json")
			continue;
		SCOPED_TRACE(entry.path().filename().string());
		std::ifstream in(entry.path());
		const auto page = nlohmann::json::parse(in);
		const fs::path image = dir / page.at("image").get<std::string>();
		// A PNG's size sits in its header: 8 bytes of signature, then the IHDR chunk.
		std::ifstream png(image, std::ios::binary);
		std::array<unsigned char, 24> header{};
		png.read(reinterpret_cast<char *>(header.data()), header.size());
		ASSERT_TRUE(png) << image << " cannot be read";
		const auto be32 = [&](int at) { return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 | int(header[at + 3]); };
		const int width = page.at("width"), height = page.at("height");
		EXPECT_EQ(be32(16), width);
		EXPECT_EQ(be32(20), height);
		std::set<Rect> distinct;
		for (const auto &[name, f] : page.at("frames").items()) {
			const Rect r{f.at("x"), f.at("y"), f.at("w"), f.at("h")};
			EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= width && r.y + r.h <= height) << name << " leaves its page";
			if (f.contains("border")) {
				const auto b = f.at("border").get<std::vector<int>>();
				ASSERT_EQ(b.size(), 4u) << name;
				EXPECT_TRUE(b[0] + b[2] < r.w && b[1] + b[3] < r.h) << name << " has corners larger than itself";
			}
			EXPECT_TRUE(frames.emplace(name, r).second) << name << " is on two pages";
			distinct.insert(r);
		}
		// Frames share pixels only when one name is another's alias (the same rectangle).
		for (auto a = distinct.begin(); a != distinct.end(); ++a)
			for (auto b = std::next(a); b != distinct.end(); ++b)
				EXPECT_FALSE(a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h && b->y < a->y + a->h)
					<< "frames at " << a->x << "," << a->y << " and " << b->x << "," << b->y << " overlap";
	}
}

class Art : public GameWorld {
protected:
	Art() : GameWorld(&Game::Install) {}

	void SetUp() override
	{
		if (!fs::exists(AtlasDir()))
			GTEST_SKIP() << "no atlases were built (rsvg-convert or python3 missing)";
	}

	std::set<std::string> named;

	void Name(const std::string &sprite)
	{
		if (!sprite.empty())
			named.insert(sprite);
	}

	void NameLook(const Game::Skin &s)
	{
		for (const Engine::Sprite *part : {&s.bodyTop, &s.hair, &s.eyes, &s.nose, &s.bodyDown, &s.tail, &s.avatar, &s.avatarUI})
			Name(part->name);
	}

	// Every sprite that the objects of the world draw or can be given.
	void NameWorldSprites()
	{
		for (const auto &object : world.Objects()) {
			std::vector<Engine::SpriteRenderer *> sprites;
			object->GetComponents(sprites);
			for (auto *s : sprites)
				Name(s->sprite);
			std::vector<Engine::Image *> images;
			object->GetComponents(images);
			for (auto *i : images)
				Name(i->sprite);
			if (auto *v = object->GetComponent<Game::VisualChanger>())
				for (const Game::Skin &s : v->skins)
					NameLook(s);
			if (auto *b = object->GetComponent<Game::Scoreboard>())
				for (const auto &s : b->sprites)
					Name(s.name);
			if (auto *d = object->GetComponent<Game::Debriefing>())
				for (const auto &s : d->placeImage)
					Name(s.name);
			if (auto *k = object->GetComponent<Game::KillAnnouncer>())
				for (const auto *s : {&k->cross, &k->targetLock, &k->disconnectIcon})
					Name(s->name);
			if (auto *p = object->GetComponent<Game::PlayerController>())
				Name(p->Avatar.name);
			// Clips that swap pictures name them in their keys.
			if (auto *a = object->GetComponent<Engine::AnimationPlayer>())
				for (const auto &clip : a->clips)
					for (const auto &track : clip->tracks)
						for (const auto &key : track.keys)
							Name(key.sprite);
		}
	}
};

TEST_F(Art, EverySpriteTheContentNamesHasAFrame)
{
	std::map<std::string, Rect> frames;
	LoadFrames(AtlasDir(), frames);
	// Both scenes as they are built, then a copy of every template.
	world.Scenes().LoadNow(Game::LobbyScene::sceneName);
	world.Step(Frame);
	NameWorldSprites();
	LoadGame();
	for (const std::string &name : world.GetResources().TemplateNames())
		if (auto templ = world.GetResources().FindTemplate(name))
			world.Instantiate(*templ);
	NameWorldSprites();
	// The rewarded video stand-in's close control, built on demand.
	const Game::AdVideoScreen &video = Game::AdVideoScreen::Show(world, 1, [](bool) {});
	ASSERT_TRUE(video.closeControl);
	const auto *cross = video.closeControl->GetComponent<Engine::Image>();
	ASSERT_TRUE(cross);
	Name(cross->sprite);
	Data().UpdateMilestones();
	ASSERT_TRUE(Data().milestones);
	for (const auto *list : {&Data().milestones->characters, &Data().milestones->mysteryCharacters})
		for (const Game::Milestone &m : *list) {
			Name(m.characterSprite.name);
			Name(m.chestSprite.name);
		}
	// Every sprite resource the game ships (today its colour files) is drawn too.
	for (const auto &entry : fs::recursive_directory_iterator(fs::path(ORBIT_ASSETS_DIR) / "Sprites"))
		if (entry.is_regular_file())
			Name(entry.path().stem().string());

	ASSERT_GT(named.size(), 100u) << "the content was not found";
	for (const std::string &name : named)
		EXPECT_TRUE(frames.count(name)) << "no frame for sprite " << name;
}

TEST_F(Art, CharacterAndChestPicturesAreDistinctSprites)
{
	// The renderer finds a frame by the sprite's name alone, so a chest must not share its character's name.
	Data().UpdateMilestones();
	ASSERT_TRUE(Data().milestones);
	for (const Game::Milestone &m : Data().milestones->characters)
		EXPECT_NE(m.characterSprite.name, m.chestSprite.name);
}

}  // namespace
