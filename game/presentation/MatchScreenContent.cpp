#include "game/presentation/MatchScreenContent.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScene.h"
#include "game/presentation/AnnouncerManager.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/Scoreboard.h"
#include "shell/UiBuilder.h"
#include "shell/UiManager.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;
using Align = Engine::TextAlignment;
using UI = UiBuilder;

Object &BuildScoreboard(World &world)
{
	Object &root = world.CreateObject(MatchScreenContent::ScoreboardName);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.anchorMin = rect.anchorMax = {0.5f, 1};
	rect.sizeDelta = {600, 160};
	rect.SetAnchoredPosition({0, -120});
	auto &board = root.AddComponent<Scoreboard>();
	// Enabled by the match when it starts.
	board.SetEnabled(false);
	for (int id = 0; id < 5; ++id) {
		const float x = -240 + 120.0f * static_cast<float>(id);
		Object &slot = UI::Box(world, root, "Slot" + std::to_string(id), {x, 0}, {110, 150});
		board.AvatarsArray.push_back(UI::Picture(world, slot, "Avatar", "", {0, 20}, {100, 100}));
		board.Nicknames.push_back(UI::Words(world, slot, "Nickname", "", {0, -55}, {110, 36}, 22));
		Object &grave = UI::Picture(world, slot, "Grave", "Grave_mark", {0, 20}, {100, 100}, UI::Rgb(0x333333, 0.7f)).GetObject();
		grave.GetTransform().SetLocalScale({0, 0, 0});
		board.graves.push_back(Engine::RectTransform::Of(grave));
		board.crosses.push_back(UI::Picture(world, slot, "Cross", "Cross", {0, 20}, {100, 100}, UI::Rgb(0xe3342f, 0)));
	}
	Engine::Image &badge = UI::Picture(world, root, "KillBadge", "Kill_1", {0, -200}, {260, 120});
	badge.GetTransform().SetLocalScale({0, 0, 0});
	board.announcer = badge;
	for (int n = 1; n <= MatchScreenContent::KillBadgeCount; ++n)
		board.sprites.push_back({"Kill_" + std::to_string(n), {}});
	return root;
}

Object &BuildKillBanner(World &world)
{
	Object &root = world.CreateObject(MatchScreenContent::KillBanner);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.sizeDelta = {620, 80};
	auto &banner = root.AddComponent<KillAnnouncer>();
	banner.closePanel = false;
	banner.canvasGroup = root.AddComponent<Engine::CanvasGroup>();
	banner.canvasGroup->blocksRaycasts = false;
	UI::Picture(world, root, "Back", "Banner_back", {0, 0}, {620, 80}, UI::Rgb(0x000000, 0.5f));
	banner.leftText = UI::Words(world, root, "Killer", "", {-180, 0}, {250, 70}, 30, Align::MiddleRight);
	banner.icon = UI::Picture(world, root, "Icon", "Icon_target", {0, 0}, {70, 70});
	banner.rightText = UI::Words(world, root, "Victim", "", {180, 0}, {250, 70}, 30, Align::MiddleLeft);
	banner.cross = {"Icon_cross", {}};
	banner.targetLock = {"Icon_target", {}};
	banner.disconnectIcon = {"Icon_disconnect", {}};
	return root;
}

Object &BuildAnnouncerManager(World &world)
{
	Object &root = world.CreateObject(MatchScreenContent::AnnouncerManagerName);
	Engine::RectTransform &rect = Engine::RectTransform::Of(root);
	rect.anchorMin = rect.anchorMax = {0.5f, 1};
	rect.sizeDelta = {620, 200};
	rect.SetAnchoredPosition({0, -330});
	auto &manager = root.AddComponent<AnnouncerManager>();
	manager.announcer = world.GetResources().FindTemplate(MatchScreenContent::KillBanner);
	manager.announcerTransform.push_back(UI::Box(world, root, "Top", {0, 45}, {10, 10}).GetTransform());
	manager.announcerTransform.push_back(UI::Box(world, root, "Lower", {0, -45}, {10, 10}).GetTransform());
	return root;
}
}  // namespace

void MatchScreenContent::Register(World &world)
{
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const char *name, Object &(*builder)(World &)) {
		resources.RegisterTemplate(Engine::MakeTemplate(name, builder));
	};
	add(KillBanner, BuildKillBanner);
	add(ScoreboardName, BuildScoreboard);
	add(AnnouncerManagerName, BuildAnnouncerManager);
}

void MatchScreenContent::AddToMatchScreen(World &world, Object &canvas)
{
	for (const char *name : {ScoreboardName, AnnouncerManagerName})
		if (Engine::TemplateRef templ = world.GetResources().FindTemplate(name))
			world.Instantiate(*templ, &canvas);
}

void MatchScreenContent::AddToGameScene(World &world)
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
