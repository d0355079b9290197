/*
 * Builds the match screen's scoreboard, kill banner, announcer manager and endless results from
 * their named layouts. Each builder creates the object tree with its component attached, then
 * fills the component's handles by looking up paths in the same layout, so those paths must match
 * the layout's records. Register makes the builders available as templates and has to run before
 * AddToMatchScreen, which finds them by name. RegisterGameScene ties the last step to the building
 * of the game scene.
 */
#include "game/presentation/MatchScreenContent.h"

#include "content/ContentLoader.h"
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
#include "game/presentation/EndlessResults.h"
#include "game/presentation/KillAnnouncer.h"
#include "game/presentation/Scoreboard.h"
#include "ui/UiManager.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;

using B = ContentBehaviours;

Object &BuildScoreboard(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(MatchScreenContent::ScoreboardName);
	Object &root = content.Build(world, MatchScreenContent::ScoreboardName, nullptr, {{"Scoreboard", B::Adds<Scoreboard>()}});
	auto &board = layout.Get<Scoreboard>(root, "");
	// Enabled by the match when it starts.
	board.SetEnabled(false);
	for (int id = 0; id < 5; ++id) {
		// Slots are named "Slot0" to "Slot4". One pass fills all four lists, so an index means the
		// same slot in each of them.
		Object &slot = layout.Find(root, "Slot" + std::to_string(id));
		board.AvatarsArray.push_back(layout.Get<Engine::Image>(slot, "Avatar"));
		board.Nicknames.push_back(layout.Get<Engine::Text>(slot, "Nickname"));
		board.graves.push_back(layout.Get<Engine::RectTransform>(slot, "Grave"));
		board.crosses.push_back(layout.Get<Engine::Image>(slot, "Cross"));
	}
	board.announcer = layout.Get<Engine::Image>(root, "KillBadge");
	// The badges keep the order in which the layout lists them, so an index into sprites follows
	// that list.
	for (const std::string &sprite : layout.Sprites("KillBadge", "badges"))
		board.sprites.push_back({sprite, {}});
	return root;
}

Object &BuildKillBanner(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(MatchScreenContent::KillBanner);
	Object &root = content.Build(world, MatchScreenContent::KillBanner, nullptr, {{"KillAnnouncer", B::Adds<KillAnnouncer>()}});
	auto &banner = layout.Get<KillAnnouncer>(root, "");
	banner.closePanel = false;
	banner.canvasGroup = layout.Get<Engine::CanvasGroup>(root, "");
	// The killer goes to the left label and the victim to the right one, as KillAnnouncer::Init
	// writes them.
	banner.leftText = layout.Get<Engine::Text>(root, "Killer");
	banner.icon = layout.Get<Engine::Image>(root, "Icon");
	banner.rightText = layout.Get<Engine::Text>(root, "Victim");
	// Each icon takes the first sprite listed under its name; at(0) insists that there is one.
	banner.cross = {layout.Sprites("Icon", "cross").at(0), {}};
	banner.targetLock = {layout.Sprites("Icon", "targetLock").at(0), {}};
	banner.disconnectIcon = {layout.Sprites("Icon", "disconnect").at(0), {}};
	return root;
}

Object &BuildAnnouncerManager(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(MatchScreenContent::AnnouncerManagerName);
	Object &root = content.Build(world, MatchScreenContent::AnnouncerManagerName, nullptr, {{"AnnouncerManager", B::Adds<AnnouncerManager>()}});
	auto &manager = layout.Get<AnnouncerManager>(root, "");
	// Looked up when this builder runs, so the kill banner's template must be registered by then.
	manager.announcer = world.GetResources().FindTemplate(MatchScreenContent::KillBanner);
	// The order counts: AnnouncerManager uses element 0 for new banners and element 1 for the
	// older one moved down.
	for (const char *place : {"Top", "Lower"})
		manager.announcerTransform.push_back(layout.Find(root, place).GetTransform());
	return root;
}
// What the controls of the endless run's end window call.
const Engine::LayoutActions<EndlessResults> &EndlessActions()
{
	using A = Engine::LayoutActions<EndlessResults>;
	// Built once, on the first call. Register checks the layout against this table and the window
	// binds from it, so a new control action needs adding only here.
	static const A actions{{"Continue", A::Of(&EndlessResults::Continue)}};
	return actions;
}

Object &BuildEndlessResults(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(MatchScreenContent::EndlessResultsName);
	Object &root = content.Build(world, MatchScreenContent::EndlessResultsName, nullptr, {{"EndlessResults", B::Adds<EndlessResults>()}});
	auto &window = layout.Get<EndlessResults>(root, "");
	// Like the results of a match: it is left through its continue.
	window.closePanel = false;
	// Connects the layout's controls to this particular window, so a tap on continue calls its
	// Continue.
	layout.Bind(root, EndlessActions().For(window));
	window.survivedText = layout.Get<Engine::Text>(root, "Panel/Survived");
	window.bestText = layout.Get<Engine::Text>(root, "Panel/Row_record/Value");
	window.newRecord = layout.Find(root, "Panel/NewRecord");
	window.continueButton = layout.Find(root, "Panel/ContinueButton");
	return root;
}
}  // namespace

void MatchScreenContent::Register(World &world)
{
	// A record that names an action its window does not know stops the start.
	ContentLoader::Of(world).CheckLayout(EndlessResultsName, [](const Engine::Layout &layout) { layout.RequireActions(EndlessActions().Names()); });
	Engine::Resources &resources = world.GetResources();
	// Takes a plain function pointer, so a builder cannot capture anything and gets the world as
	// its argument.
	auto add = [&resources](const char *name, Object &(*builder)(World &)) { resources.RegisterTemplate(Engine::MakeTemplate(name, builder)); };
	// Goes in first because the announcer manager's builder looks this template up by name.
	add(KillBanner, BuildKillBanner);
	add(ScoreboardName, BuildScoreboard);
	add(AnnouncerManagerName, BuildAnnouncerManager);
	add(EndlessResultsName, BuildEndlessResults);
}

void MatchScreenContent::AddToMatchScreen(World &world, Object &canvas)
{
	// Only these two belong to the screen from the start; banners are opened by AnnouncerManager,
	// one for each death. A name without a registered template is passed over.
	for (const char *name : {ScoreboardName, AnnouncerManagerName})
		if (Engine::TemplateRef templ = world.GetResources().FindTemplate(name))
			world.Instantiate(*templ, &canvas);
}

void MatchScreenContent::RegisterGameScene(World &world)
{
	// Captures nothing and works on the world handed to it, as it runs later, when the scene is
	// built.
	world.Scenes().Register(GameScene::sceneName, [](World &w) {
		GameScene::Build(w);
		// Asked for only after GameScene::Build, since both objects need the scene's canvas as
		// their parent. Without one the scene still stands, but has neither scoreboard nor
		// announcer, and an error is logged.
		if (Engine::Canvas *canvas = UiManager::Instance().MainCanvas())
			AddToMatchScreen(w, canvas->GetObject());
		else
			w.GetLog().Error("The game scene has no interface canvas for the scoreboard");
	});
}

}  // namespace Game
