#include "progression/PresentationContent.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScene.h"
#include "game/presentation/AnnouncerManager.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/Scoreboard.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/Debriefing.h"
#include "progression/ProgressController.h"
#include "services/LocalizationSystem.h"
#include "shell/BackFader.h"
#include "shell/PopUpNotifyWindow.h"
#include "shell/ReallyQuitWindow.h"
#include "shell/UiManager.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::Vec2;
using Engine::World;
using Align = Engine::TextAlignment;

constexpr Engine::Color Rgb(unsigned rgb, float alpha = 1)
{
	return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
		static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// An interface rectangle centred at pos (from its parent's centre) with a size.
Object &Box(World &world, Object &parent, const std::string &name, Vec2 pos, Vec2 size)
{
	Object &object = world.CreateObject(name, &parent);
	Engine::RectTransform &rect = Engine::RectTransform::Of(object);
	rect.sizeDelta = size;
	rect.SetAnchoredPosition(pos);
	return object;
}

Engine::Image &Picture(World &world, Object &parent, const std::string &name, const std::string &sprite, Vec2 pos, Vec2 size,
	Engine::Color color = Engine::Color::White())
{
	Object &object = Box(world, parent, name, pos, size);
	auto &image = object.AddComponent<Engine::Image>();
	image.sprite = sprite;
	image.color = color;
	image.raycastTarget = false;
	return image;
}

Engine::Text &Words(World &world, Object &parent, const std::string &name, const std::string &text, Vec2 pos, Vec2 size,
	int fontSize, Align alignment = Align::MiddleCenter, Engine::Color color = Engine::Color::White())
{
	Object &object = Box(world, parent, name, pos, size);
	auto &label = object.AddComponent<Engine::Text>();
	label.text = text;
	label.fontSize = fontSize;
	label.alignment = alignment;
	label.color = color;
	label.raycastTarget = false;
	return label;
}

// A label whose text is the localization key's text in the current language.
Engine::Text &Label(World &world, Object &parent, const std::string &key, Vec2 pos, Vec2 size, int fontSize,
	Align alignment = Align::MiddleCenter, Engine::Color color = Engine::Color::White())
{
	return Words(world, parent, "Label_" + key, LocalizationSystem::Localize(key), pos, size, fontSize, alignment, color);
}

// A button: a picture that takes presses, with a localized caption.
Engine::Button &Control(World &world, Object &parent, const std::string &name, const std::string &key, Vec2 pos, Vec2 size,
	Engine::Color color)
{
	Engine::Image &image = Picture(world, parent, name, "Button_" + key, pos, size, color);
	image.raycastTarget = true;
	auto &button = image.GetObject().AddComponent<Engine::Button>();
	Label(world, image.GetObject(), key, {0, 0}, size, 56);
	return button;
}

// The full-screen dimming backdrop of a window; a tap on it is the window's background action.
Engine::Image &Backdrop(World &world, Object &root)
{
	Engine::Image &back = Picture(world, root, "Back", "", {0, 0}, {0, 0}, Engine::Color::Black().WithAlpha(0.85f));
	back.GetRectTransform().Stretch();
	back.raycastTarget = true;
	back.GetObject().AddComponent<BackFader>().back = back;
	return back;
}

Object &WindowRoot(World &world, const std::string &name)
{
	Object &root = world.CreateObject(name);
	Engine::RectTransform::Of(root).Stretch();
	return root;
}

Object &BuildResults(World &world)
{
	Object &root = WindowRoot(world, PresentationContent::ResultsWindow);
	auto &window = root.AddComponent<Debriefing>();
	window.closePanel = false;
	Backdrop(world, root);
	Object &panel = Picture(world, root, "Panel", "Results_panel", {0, 0}, {960, 1640}, Rgb(0x2b3a67)).GetObject();
	Label(world, panel, "results_title", {0, 740}, {800, 100}, 72);

	// Place badge and the three result rows.
	Engine::Image &badge = Picture(world, panel, "PlaceBadge", "Place_1", {-280, 540}, {220, 220});
	window.resultPlace = badge;
	for (int place = 1; place <= 5; ++place)
		window.placeImage.push_back({"Place_" + std::to_string(place), {}});
	Label(world, badge.GetObject(), "place", {0, -130}, {220, 50}, 36);

	auto row = [&](const std::string &key, float y) -> Engine::Text & {
		Object &line = Box(world, panel, "Row_" + key, {150, y}, {560, 80});
		Label(world, line, key, {-140, 0}, {280, 80}, 44, Align::MiddleLeft);
		return Words(world, line, "Value", "0", {140, 0}, {280, 80}, 48, Align::MiddleRight);
	};
	window.resultCurrentKills = row("kills", 620);
	window.resultMaxDistance = row("record", 530);
	window.resultDistance = row("score", 440);
	Object &bonusRow = Box(world, panel, "Row_bonus", {-280, 380}, {220, 80});
	Label(world, bonusRow, "bonus", {0, 50}, {220, 50}, 32);
	Engine::Text &bonus = Words(world, bonusRow, "Multiplier", "x1", {0, -10}, {220, 80}, 60, Align::MiddleCenter, Rgb(0xffd23f));
	bonus.GetObject().SetActive(false);
	window.resultBonus = bonus;

	// The progress bar toward the next character.
	Object &bar = Box(world, panel, "ProgressBar", {0, 250}, {820, 120});
	window.progressBar = bar;
	auto &progress = bar.AddComponent<ProgressController>();
	Picture(world, bar, "Frame", "ProgressBar_frame", {60, 0}, {660, 60}, Rgb(0x101830));
	Engine::Image &bright = Picture(world, bar, "BrightFill", "ProgressBar_fill", {60, 0}, {650, 50}, Rgb(0x7cff6b));
	bright.type = Engine::Image::Type::Filled;
	Engine::Image &dark = Picture(world, bar, "DarkFill", "ProgressBar_fill", {60, 0}, {650, 50}, Rgb(0x2fa84f));
	dark.type = Engine::Image::Type::Filled;
	progress.brighterFill = bright;
	progress.darkerFill = dark;
	progress.milestonePreview = Picture(world, bar, "NextCharacter", "", {-340, 0}, {110, 110});
	progress.progressBarScore = Words(world, bar, "Points", "", {60, 0}, {650, 60}, 36);
	auto &fillSound = bar.AddComponent<Engine::AudioSource>();
	fillSound.clip = Engine::AudioClip{"ProgressBar_fill", {}, 1.2f};
	fillSound.loop = true;
	progress.progressBarFillSound = fillSound;

	// The table of every runner with the coins of each place.
	Object &table = Box(world, panel, "PlayerTable", {0, -220}, {820, 620});
	window.playerTable = Engine::RectTransform::Of(table);
	for (int k = 0; k < 5; ++k) {
		const float y = 240 - 120.0f * static_cast<float>(k);
		Object &line = Picture(world, table, "Place" + std::to_string(k + 1), "Table_row", {0, y}, {800, 104}, Rgb(0x3d4f8a)).GetObject();
		Words(world, line, "Number", std::to_string(k + 1), {-350, 0}, {80, 100}, 48);
		window.playerName.push_back(Words(world, line, "Name", "", {-60, 0}, {480, 100}, 44, Align::MiddleLeft));
		Object &coins = Box(world, line, "Coins", {290, 0}, {200, 90});
		Picture(world, coins, "Coin", "Coin", {-60, 0}, {64, 64});
		Words(world, coins, "Amount", "0", {40, 0}, {120, 90}, 44, Align::MiddleLeft, Rgb(0xffd23f));
		coins.SetActive(false);
		window.playerNameBlock.push_back(line);
		window.playerCoinsBlock.push_back(coins);
		if (k >= 3)
			window.hiddenPlayers.push_back(line);
	}

	// The continue button grows in and leaves the results.
	Engine::Button &go = Control(world, panel, "ContinueButton", "continue", {0, -700}, {520, 150}, Rgb(0x38c172));
	Engine::Handle<Debriefing> self(window);
	go.onClick.AddPersistentListener([self] {
		if (Debriefing *w = self.Get())
			w->ContinueToLobby();
	});
	window.continueButton = go.GetObject();
	window._continueButton = go.GetObject();
	return root;
}

Object &BuildScoreboard(World &world)
{
	Object &root = world.CreateObject(PresentationContent::ScoreboardName);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.anchorMin = rect.anchorMax = {0.5f, 1};
	rect.sizeDelta = {600, 160};
	rect.SetAnchoredPosition({0, -120});
	auto &board = root.AddComponent<Scoreboard>();
	// Enabled by the match when it starts.
	board.SetEnabled(false);
	for (int id = 0; id < 5; ++id) {
		const float x = -240 + 120.0f * static_cast<float>(id);
		Object &slot = Box(world, root, "Slot" + std::to_string(id), {x, 0}, {110, 150});
		board.AvatarsArray.push_back(Picture(world, slot, "Avatar", "", {0, 20}, {100, 100}));
		board.Nicknames.push_back(Words(world, slot, "Nickname", "", {0, -55}, {110, 36}, 22));
		Object &grave = Picture(world, slot, "Grave", "Grave_mark", {0, 20}, {100, 100}, Rgb(0x333333, 0.7f)).GetObject();
		grave.GetTransform().SetLocalScale({0, 0, 0});
		board.graves.push_back(Engine::RectTransform::Of(grave));
		board.crosses.push_back(Picture(world, slot, "Cross", "Cross", {0, 20}, {100, 100}, Rgb(0xe3342f, 0)));
	}
	Engine::Image &badge = Picture(world, root, "KillBadge", "Kill_1", {0, -200}, {260, 120});
	badge.GetTransform().SetLocalScale({0, 0, 0});
	board.announcer = badge;
	for (int n = 1; n <= PresentationContent::KillBadgeCount; ++n)
		board.sprites.push_back({"Kill_" + std::to_string(n), {}});
	return root;
}

Object &BuildKillBanner(World &world)
{
	Object &root = world.CreateObject(PresentationContent::KillBanner);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.sizeDelta = {620, 80};
	auto &banner = root.AddComponent<KillAnnouncer>();
	banner.closePanel = false;
	banner.canvasGroup = root.AddComponent<Engine::CanvasGroup>();
	banner.canvasGroup->blocksRaycasts = false;
	Picture(world, root, "Back", "Banner_back", {0, 0}, {620, 80}, Rgb(0x000000, 0.5f));
	banner.leftText = Words(world, root, "Killer", "", {-180, 0}, {250, 70}, 30, Align::MiddleRight);
	banner.icon = Picture(world, root, "Icon", "Icon_target", {0, 0}, {70, 70});
	banner.rightText = Words(world, root, "Victim", "", {180, 0}, {250, 70}, 30, Align::MiddleLeft);
	banner.cross = {"Icon_cross", {}};
	banner.targetLock = {"Icon_target", {}};
	banner.disconnectIcon = {"Icon_disconnect", {}};
	return root;
}

Object &BuildAnnouncerManager(World &world)
{
	Object &root = world.CreateObject(PresentationContent::AnnouncerManagerName);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.anchorMin = rect.anchorMax = {0.5f, 1};
	rect.sizeDelta = {620, 200};
	rect.SetAnchoredPosition({0, -330});
	auto &manager = root.AddComponent<AnnouncerManager>();
	manager.announcer = world.GetResources().FindTemplate(PresentationContent::KillBanner);
	manager.announcerTransform.push_back(Box(world, root, "Top", {0, 45}, {10, 10}).GetTransform());
	manager.announcerTransform.push_back(Box(world, root, "Lower", {0, -45}, {10, 10}).GetTransform());
	return root;
}

Object &BuildNotice(World &world)
{
	Object &root = WindowRoot(world, PresentationContent::NoticeWindow);
	auto &notice = root.AddComponent<PopUpNotifyWindow>();
	Engine::Handle<PopUpNotifyWindow> self(notice);
	Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (PopUpNotifyWindow *w = self.Get())
			w->ClosePanel();
	});
	Object &panel = Picture(world, root, "Panel", "Notice_panel", {0, 0}, {820, 360}, Rgb(0x2b3a67)).GetObject();
	notice.notifyLabel = Words(world, panel, "Message", "", {0, 40}, {760, 200}, 48);
	Control(world, panel, "CloseButton", "ok", {0, -120}, {300, 100}, Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (PopUpNotifyWindow *w = self.Get())
			w->Back();
	});
	return root;
}

Object &BuildQuitQuestion(World &world)
{
	Object &root = WindowRoot(world, PresentationContent::QuitWindow);
	auto &question = root.AddComponent<ReallyQuitWindow>();
	question.uniqueWindow = true;
	Engine::Handle<ReallyQuitWindow> self(question);
	Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (ReallyQuitWindow *w = self.Get())
			w->RestartClose();
	});
	Object &panel = Picture(world, root, "Panel", "Question_panel", {0, 0}, {880, 520}, Rgb(0x2b3a67)).GetObject();
	question.tipText = Label(world, panel, "sure_quit", {0, 90}, {800, 240}, 48);
	question.quitButton = Control(world, panel, "YesButton", "yes", {-200, -160}, {320, 120}, Rgb(0xe3342f));
	Control(world, panel, "NoButton", "no", {200, -160}, {320, 120}, Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (ReallyQuitWindow *w = self.Get())
			w->RestartClose();
	});
	return root;
}

// The skin collection as far as an unlock shows it; the collection's full views come with the lobby.
Object &BuildSkinCollection(World &world)
{
	Object &root = WindowRoot(world, CharacterInfoWindow::TemplateName);
	auto &window = root.AddComponent<CharacterInfoWindow>();
	window.uniqueWindow = true;
	Engine::Handle<CharacterInfoWindow> self(window);
	Backdrop(world, root);
	Object &panel = Picture(world, root, "Panel", "Collection_panel", {0, 0}, {960, 1400}, Rgb(0x2b3a67)).GetObject();
	window.title = Words(world, panel, "Title", "", {0, 600}, {800, 100}, 72);
	window.characterName = Words(world, panel, "CharacterName", "", {0, -150}, {800, 90}, 56);
	Control(world, panel, "CloseButton", "continue", {0, -560}, {480, 140}, Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (CharacterInfoWindow *w = self.Get())
			w->Close();
	});
	return root;
}
}  // namespace

void PresentationContent::Register(World &world)
{
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const char *name, Object &(*builder)(World &)) {
		resources.RegisterTemplate(Engine::MakeTemplate(name, builder));
	};
	add(KillBanner, BuildKillBanner);
	add(ResultsWindow, BuildResults);
	add(ScoreboardName, BuildScoreboard);
	add(AnnouncerManagerName, BuildAnnouncerManager);
	add(NoticeWindow, BuildNotice);
	add(QuitWindow, BuildQuitQuestion);
	add(CharacterInfoWindow::TemplateName, BuildSkinCollection);
}

void PresentationContent::AddToMatchScreen(World &world, Object &canvas)
{
	for (const char *name : {ScoreboardName, AnnouncerManagerName})
		if (Engine::TemplateRef templ = world.GetResources().FindTemplate(name))
			world.Instantiate(*templ, &canvas);
}

void PresentationContent::AddToGameScene(World &world)
{
	Register(world);
	world.Scenes().Register(GameScene::sceneName, [](World &w) {
		GameScene::Build(w);
		if (Engine::Canvas *canvas = UiManager::Instance().MainCanvas())
			AddToMatchScreen(w, canvas->GetObject());
		else
			w.GetLog().Error("The game scene has no interface canvas for the scoreboard");
	});
}

}  // namespace Game
