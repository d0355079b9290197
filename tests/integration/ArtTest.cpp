// The texture atlases that the build draws: well-formed pages, and a frame for every sprite the content names.
#include "tests/game/GameWorld.h"

#include "data/CharacterList.h"
#include "engine/AnimationPlayer.h"
#include "engine/AssetDownload.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/match/PlayerController.h"
#include "game/match/VisualChanger.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/Scoreboard.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/SheetPacker.h"
#include "progression/CollectionContent.h"
#include "progression/Debriefing.h"
#include "progression/NewSkinPopup.h"
#include "services/ads/AdVideoScreen.h"
#include "shell/Install.h"
#include "shell/LobbyController.h"
#include "shell/LobbyScene.h"
#include "shell/ShellContent.h"
#include "ui/SceneLoader.h"
#include "ui/WindowManager.h"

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

// Every frame of every page by name (and the page each is on); fails the test on a malformed page.
void LoadFrames(const fs::path &dir, std::map<std::string, Rect> &frames, std::map<std::string, std::string> *pageOf = nullptr)
{
	for (const auto &entry : fs::directory_iterator(dir)) {
		if (entry.path().extension() != ".json")
			continue;
		SCOPED_TRACE(entry.path().filename().string());
		std::ifstream in(entry.path());
		const auto page = nlohmann::json::parse(in);
		if (pageOf)
			for (const auto &frame : page.at("frames").items())
				(*pageOf)[frame.key()] = entry.path().stem().string();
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

// A drawing backend that keeps the name of every sprite it is given.
class SpriteNames : public Engine::Renderer {
public:
	explicit SpriteNames(std::set<std::string> &drawn) : drawn(drawn) {}
	void Present(const Engine::DrawList &list, const Engine::Screen &) override
	{
		for (const Engine::DrawItem &item : list.Items())
			if (!item.sprite.empty())
				drawn.insert(item.sprite);
	}

private:
	std::set<std::string> &drawn;
};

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

// A browser shows the lobby before the pages named Match* have arrived (the search before a match
// waits for them): the lobby, its windows and the search draw nothing that only those pages hold.
TEST_F(Art, TheLobbyItsWindowsAndTheSearchDrawNoArtOfTheLaterPages)
{
	std::map<std::string, Rect> frames;
	std::map<std::string, std::string> pageOf;
	LoadFrames(AtlasDir(), frames, &pageOf);
	std::set<std::string> drawn;
	world.AttachRenderer(std::make_unique<SpriteNames>(drawn));
	Engine::AssetDownload::Of(world).SetPending();
	world.Scenes().LoadNow(Game::LobbyScene::sceneName);
	Run(3);
	Game::LobbyController *lobby = Game::LobbyController::Instance();
	ASSERT_TRUE(lobby);
	using Lobby = Game::LobbyController;
	const auto windows = {&Lobby::ShowSettingsMenu, &Lobby::ShowCollection, &Lobby::ShowCharacterInfo, &Lobby::ShowNextCharacterInfo, &Lobby::ShowFreeGift};
	for (void (Lobby::*show)() : windows) {
		(lobby->*show)();
		Run(4);
		Game::WindowManager::Instance().CloseAll();
		Run(1);
	}
	for (const char *window : {Game::CollectionContent::Reveal, Game::ShellContent::RateWindow}) {
		auto *opened = Game::WindowManager::Instance().Open(world.GetResources().FindTemplate(window), true, true);
		ASSERT_TRUE(opened) << window;
		if (auto *reveal = dynamic_cast<Game::NewSkinPopup *>(opened))
			reveal->SetNewSkin(0, 1);
		Run(4);
		Game::WindowManager::Instance().CloseAll();
		Run(1);
	}
	lobby->Play();
	Run(6);
	ASSERT_TRUE(Game::SceneLoader::IsLoading()) << "the search waits for the rest of the download";

	ASSERT_GT(drawn.size(), 50u);
	for (const std::string &name : drawn) {
		const auto page = pageOf.find(name);
		const bool later = page != pageOf.end() && page->second.rfind("Match", 0) == 0;
		EXPECT_FALSE(later) << name << " is drawn before its page " << page->second << " arrives";
	}
}

// The renderer packs the pages, tallest first, and the glyph page onto one texture of 4096 (the
// game's art draws in one call): all of them at the start, or in a browser the pages of the first
// download with the largest glyph page, then the later pages in the room left.
TEST_F(Art, EveryPageAndTheGlyphPageShareOneSheet)
{
	Engine::Log log;
	log.SetEcho(false);
	Platform::Atlas atlas = Platform::Atlas::LoadFolder(AtlasDir(), log);
	atlas.AddShapes();
	for (const bool browser : {false, true}) {
		SCOPED_TRACE(browser ? "in a browser" : "at the start");
		std::vector<std::pair<int, int>> first, later;
		for (const Platform::Atlas::Page &page : atlas.Pages())
			(browser && page.name.rfind("Match", 0) == 0 ? later : first).emplace_back(page.width, page.height);
		Platform::SheetPacker packer(4096);
		packer.AddTallestFirst(first);
		Platform::SpriteBatch::Placement glyphs;
		EXPECT_TRUE(packer.TryAdd(1024, 1024, glyphs)) << "no room for the glyph page";
		packer.AddTallestFirst(later);
		EXPECT_EQ(packer.Sheets().size(), 1u);
	}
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
