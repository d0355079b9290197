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

Object &BuildResults(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::ResultsWindow);
	Object &root = content.Build(world, PresentationContent::ResultsWindow, nullptr,
		{{"Debriefing", B::Adds<Debriefing>()}, {"ProgressController", B::Adds<ProgressController>()}});
	auto &window = layout.Get<Debriefing>(root, "");
	window.closePanel = false;

	// Place badge and the three result rows.
	window.resultPlace = layout.Get<Engine::Image>(root, "Panel/PlaceBadge");
	for (const std::string &sprite : layout.Sprites("Panel/PlaceBadge", "places"))
		window.placeImage.push_back({sprite, {}});
	window.resultCurrentKills = layout.Get<Engine::Text>(root, "Panel/Row_kills/Value");
	window.resultMaxDistance = layout.Get<Engine::Text>(root, "Panel/Row_record/Value");
	window.resultDistance = layout.Get<Engine::Text>(root, "Panel/Row_score/Value");
	window.resultBonus = layout.Get<Engine::Text>(root, "Panel/Row_bonus/Multiplier");

	// The progress bar toward the next character.
	Object &bar = layout.Find(root, "Panel/ProgressBar");
	window.progressBar = bar;
	auto &progress = layout.Get<ProgressController>(root, "Panel/ProgressBar");
	progress.brighterFill = layout.Get<Engine::Image>(bar, "BrightFill");
	progress.darkerFill = layout.Get<Engine::Image>(bar, "DarkFill");
	progress.milestonePreview = layout.Get<Engine::Image>(bar, "NextCharacter");
	progress.progressBarScore = layout.Get<Engine::Text>(bar, "Points");
	progress.progressBarFillSound = layout.Get<Engine::AudioSource>(bar, "");

	// The table of every runner with the coins of each place; rows below the third show in five-runner matches.
	Object &table = layout.Find(root, "Panel/PlayerTable");
	window.playerTable = Engine::RectTransform::Of(table);
	for (std::size_t k = 0; k < table.Children().size(); ++k) {
		Object &line = *table.Children()[k];
		window.playerName.push_back(layout.Get<Engine::Text>(line, "Name"));
		window.playerNameBlock.push_back(line);
		window.playerCoinsBlock.push_back(layout.Find(line, "Coins"));
		if (k >= 3)
			window.hiddenPlayers.push_back(line);
	}

	// The continue button grows in and leaves the results.
	auto &go = layout.Get<Engine::Button>(root, "Panel/ContinueButton");
	Engine::Handle<Debriefing> self(window);
	go.onClick.AddPersistentListener([self] {
		if (Debriefing *w = self.Get())
			w->ContinueToLobby();
	});
	window.continueButton = go.GetObject();
	window._continueButton = go.GetObject();
	return root;
}

// A button's click calls a method of the window, while the window lives.
template <class W, class Base>
void OnClick(Engine::Button &button, W &window, void (Base::*method)())
{
	button.onClick.AddPersistentListener([self = Engine::Handle<W>(window), method] {
		if (W *w = self.Get())
			(w->*method)();
	});
}

Object &BuildNotice(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::NoticeWindow);
	Object &root = content.Build(world, PresentationContent::NoticeWindow, nullptr, {{"PopUpNotifyWindow", B::Adds<PopUpNotifyWindow>()}});
	auto &notice = layout.Get<PopUpNotifyWindow>(root, "");
	OnClick(layout.Get<Engine::Button>(root, "Back"), notice, &PopUpNotifyWindow::ClosePanel);
	notice.notifyLabel = layout.Get<Engine::Text>(root, "Panel/Message");
	OnClick(layout.Get<Engine::Button>(root, "Panel/CloseButton"), notice, &PopUpNotifyWindow::Back);
	return root;
}

Object &BuildQuitQuestion(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(PresentationContent::QuitWindow);
	Object &root = content.Build(world, PresentationContent::QuitWindow, nullptr, {{"ReallyQuitWindow", B::Adds<ReallyQuitWindow>()}});
	auto &question = layout.Get<ReallyQuitWindow>(root, "");
	question.uniqueWindow = true;
	OnClick(layout.Get<Engine::Button>(root, "Back"), question, &ReallyQuitWindow::RestartClose);
	question.tipText = layout.Get<Engine::Text>(root, "Panel/Label_sure_quit");
	question.quitButton = layout.Get<Engine::Button>(root, "Panel/YesButton");
	OnClick(layout.Get<Engine::Button>(root, "Panel/NoButton"), question, &ReallyQuitWindow::RestartClose);
	return root;
}

}  // namespace

void PresentationContent::Register(World &world)
{
	MatchScreenContent::Register(world);
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const char *name, Object &(*builder)(World &)) {
		resources.RegisterTemplate(Engine::MakeTemplate(name, builder));
	};
	add(ResultsWindow, BuildResults);
	add(NoticeWindow, BuildNotice);
	add(QuitWindow, BuildQuitQuestion);
	CollectionContent::Register(world);
}

}  // namespace Game
