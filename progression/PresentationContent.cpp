/*
 * Supplies the results, notice and quit windows as templates. Register checks the action names in
 * each layout record and then registers one builder per window. A builder creates the object tree
 * from its record, finds the parts by path, stores them in the window's fields and binds the
 * controls to that window's methods. The paths and action names used here must therefore match the
 * records.
 */
#include "progression/PresentationContent.h"

#include "content/ContentLoader.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/MatchScreenContent.h"
#include "progression/CollectionContent.h"
#include "progression/Debriefing.h"
#include "progression/ProgressController.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/ReallyQuitWindow.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;

using B = ContentBehaviours;

// What the controls of the results, the notice and the quit question call.
const Engine::LayoutActions<Debriefing> &ResultsActions()
{
	using A = Engine::LayoutActions<Debriefing>;
	// This one table serves both the binding in BuildResults and the check in Register, so a name
	// added here is known to both.
	static const A actions{{"ContinueToLobby", A::Of(&Debriefing::ContinueToLobby)}};
	return actions;
}

const Engine::LayoutActions<PopUpNotifyWindow> &NoticeActions()
{
	using A = Engine::LayoutActions<PopUpNotifyWindow>;
	// The two ways out differ: the backdrop calls ClosePanel, the close control calls Back.
	static const A actions{
		{Window::BackdropAction, A::Of(&PopUpNotifyWindow::ClosePanel)},
		{Window::CloseAction, A::Of(&PopUpNotifyWindow::Back)},
	};
	return actions;
}

// The backdrop of the quit question answers it as its cancel control does.
const Engine::LayoutActions<ReallyQuitWindow> &QuitActions()
{
	using A = Engine::LayoutActions<ReallyQuitWindow>;
	static const A actions{
		{Window::BackdropAction, A::Of(&ReallyQuitWindow::RestartClose)},
		{ReallyQuitWindow::CancelAction, A::Of(&ReallyQuitWindow::RestartClose)},
	};
	return actions;
}

Object &BuildResults(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::ResultsWindow);
	// The record refers to behaviours by name; this list says which component each name adds, and
	// the layout.Get calls below rely on those components being there.
	Object &root =
		content.Build(world, PresentationContent::ResultsWindow, nullptr, {{"Debriefing", B::Adds<Debriefing>()}, {"ProgressController", B::Adds<ProgressController>()}});
	auto &window = layout.Get<Debriefing>(root, "");
	window.closePanel = false;

	// Place badge and the three result rows.
	window.resultPlace = layout.Get<Engine::Image>(root, "Panel/PlaceBadge");
	// The order in the record is kept and decides the badge: the first sprite becomes element 0,
	// which is 1st place.
	for (const std::string &sprite : layout.Sprites("Panel/PlaceBadge", "places"))
		window.placeImage.push_back({sprite, {}});
	window.resultCurrentKills = layout.Get<Engine::Text>(root, "Panel/Row_kills/Value");
	window.resultMaxDistance = layout.Get<Engine::Text>(root, "Panel/Row_record/Value");
	window.resultDistance = layout.Get<Engine::Text>(root, "Panel/Row_score/Value");
	window.resultBonus = layout.Get<Engine::Text>(root, "Panel/Row_bonus/Multiplier");

	// The progress bar toward the next character.
	Object &bar = layout.Find(root, "Panel/ProgressBar");
	window.progressBar = bar;
	// The controller sits on the bar, not on the window's root. Its path is given from the root,
	// while the parts after it are looked up from the bar.
	auto &progress = layout.Get<ProgressController>(root, "Panel/ProgressBar");
	progress.brighterFill = layout.Get<Engine::Image>(bar, "BrightFill");
	progress.darkerFill = layout.Get<Engine::Image>(bar, "DarkFill");
	progress.milestonePreview = layout.Get<Engine::Image>(bar, "NextCharacter");
	// Takes the first entry, so the record has to list at least one finished sprite.
	progress.finishedSprite = layout.Sprites("Panel/ProgressBar/NextCharacter", "finished").at(0);
	progress.progressBarScore = layout.Get<Engine::Text>(bar, "Points");
	progress.progressBarFillSound = layout.Get<Engine::AudioSource>(bar, "");

	// The table of every runner with the coins of each place; rows below the third show in five-runner matches.
	Object &table = layout.Find(root, "Panel/PlayerTable");
	window.playerTable = Engine::RectTransform::Of(table);
	// The order of the children sets the places: child 0 is 1st place. Each pass adds one entry to
	// all three lists, so one index reaches the name, row and coin badge of the same runner.
	for (std::size_t k = 0; k < table.Children().size(); ++k) {
		Object &line = *table.Children()[k];
		window.playerName.push_back(layout.Get<Engine::Text>(line, "Name"));
		window.playerNameBlock.push_back(line);
		window.playerCoinsBlock.push_back(layout.Find(line, "Coins"));
		// With five rows, k = 3 and k = 4 land here, which are places 4 and 5. They stay in the
		// other lists too, so hiding them does not shift an index.
		if (k >= 3)
			window.hiddenPlayers.push_back(line);
	}

	// The continue button grows in and leaves the results.
	layout.Bind(root, ResultsActions().For(window));
	// Both button fields refer to this one object, so scaling or switching it through either
	// affects the other.
	Object &go = layout.Find(root, "Panel/ContinueButton");
	window.continueButton = go;
	window._continueButton = go;
	return root;
}

Object &BuildNotice(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::NoticeWindow);
	Object &root = content.Build(world, PresentationContent::NoticeWindow, nullptr, {{"PopUpNotifyWindow", B::Adds<PopUpNotifyWindow>()}});
	auto &notice = layout.Get<PopUpNotifyWindow>(root, "");
	// The table holds methods only; For ties them to the notice just built, so each copy's
	// controls act on their own window.
	layout.Bind(root, NoticeActions().For(notice));
	notice.notifyLabel = layout.Get<Engine::Text>(root, "Panel/Message");
	return root;
}

Object &BuildQuitQuestion(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::QuitWindow);
	Object &root = content.Build(world, PresentationContent::QuitWindow, nullptr, {{"ReallyQuitWindow", B::Adds<ReallyQuitWindow>()}});
	auto &question = layout.Get<ReallyQuitWindow>(root, "");
	question.uniqueWindow = true;
	layout.Bind(root, QuitActions().For(question));
	question.tipText = layout.Get<Engine::Text>(root, "Panel/Label_sure_quit");
	// The yes control has no entry in QuitActions; the window is given the button itself.
	question.quitButton = layout.Get<Engine::Button>(root, "Panel/YesButton");
	return root;
}

}  // namespace

void PresentationContent::Register(World &world)
{
	MatchScreenContent::Register(world);
	// A record that names an action its window does not know stops the start.
	const ContentLoader &content = ContentLoader::Of(world);
	// All three checks come before the three templates are registered. For the results the only
	// accepted name is ContinueToLobby.
	content.CheckLayout(ResultsWindow, [](const Engine::Layout &layout) { layout.RequireActions(ResultsActions().Names()); });
	content.CheckLayout(NoticeWindow, [](const Engine::Layout &layout) { layout.RequireActions(NoticeActions().Names()); });
	content.CheckLayout(QuitWindow, [](const Engine::Layout &layout) { layout.RequireActions(QuitActions().Names()); });
	Engine::Resources &resources = world.GetResources();
	// Builders are plain function pointers and carry no state, which is why each one looks up its
	// loader and layout from the world it is given.
	auto add = [&resources](const char *name, Object &(*builder)(World &)) { resources.RegisterTemplate(Engine::MakeTemplate(name, builder)); };
	// The same constant names the layout record and the template, so a window's record and
	// template share one name.
	add(ResultsWindow, BuildResults);
	add(NoticeWindow, BuildNotice);
	add(QuitWindow, BuildQuitQuestion);
	CollectionContent::Register(world);
}

}  // namespace Game
