#include "progression/PresentationContent.h"

#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/MatchScreenContent.h"
#include "progression/CharacterInfoWindow.h"
#include "progression/Debriefing.h"
#include "progression/ProgressController.h"
#include "shell/ContentLoader.h"
#include "shell/PopUpNotifyWindow.h"
#include "shell/ReallyQuitWindow.h"
#include "shell/UiBuilder.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;
using Align = Engine::TextAlignment;
using UI = UiBuilder;

Object &BuildResults(World &world)
{
	Object &root = UI::WindowRoot(world, PresentationContent::ResultsWindow);
	auto &window = root.AddComponent<Debriefing>();
	window.closePanel = false;
	UI::Backdrop(world, root);
	Object &panel = UI::Picture(world, root, "Panel", "Results_panel", {0, 0}, {960, 1640}, UI::Rgb(0x2b3a67)).GetObject();
	UI::Label(world, panel, "results_title", {0, 740}, {800, 100}, 72);

	// Place badge and the three result rows.
	Engine::Image &badge = UI::Picture(world, panel, "PlaceBadge", "Place_1", {-280, 540}, {220, 220});
	window.resultPlace = badge;
	for (int place = 1; place <= 5; ++place)
		window.placeImage.push_back({"Place_" + std::to_string(place), {}});
	UI::Label(world, badge.GetObject(), "place", {0, -130}, {220, 50}, 36);

	auto row = [&](const std::string &key, float y) -> Engine::Text & {
		Object &line = UI::Box(world, panel, "Row_" + key, {150, y}, {560, 80});
		UI::Label(world, line, key, {-140, 0}, {280, 80}, 44, Align::MiddleLeft);
		return UI::Words(world, line, "Value", "0", {140, 0}, {280, 80}, 48, Align::MiddleRight);
	};
	window.resultCurrentKills = row("kills", 620);
	window.resultMaxDistance = row("record", 530);
	window.resultDistance = row("score", 440);
	Object &bonusRow = UI::Box(world, panel, "Row_bonus", {-280, 380}, {220, 80});
	UI::Label(world, bonusRow, "bonus", {0, 50}, {220, 50}, 32);
	Engine::Text &bonus = UI::Words(world, bonusRow, "Multiplier", "x1", {0, -10}, {220, 80}, 60, Align::MiddleCenter, UI::Rgb(0xffd23f));
	bonus.GetObject().SetActive(false);
	window.resultBonus = bonus;

	// The progress bar toward the next character.
	Object &bar = UI::Box(world, panel, "ProgressBar", {0, 250}, {820, 120});
	window.progressBar = bar;
	auto &progress = bar.AddComponent<ProgressController>();
	UI::Picture(world, bar, "Frame", "ProgressBar_frame", {60, 0}, {660, 60}, UI::Rgb(0x101830));
	Engine::Image &bright = UI::Picture(world, bar, "BrightFill", "ProgressBar_fill", {60, 0}, {650, 50}, UI::Rgb(0x7cff6b));
	bright.type = Engine::Image::Type::Filled;
	Engine::Image &dark = UI::Picture(world, bar, "DarkFill", "ProgressBar_fill", {60, 0}, {650, 50}, UI::Rgb(0x2fa84f));
	dark.type = Engine::Image::Type::Filled;
	progress.brighterFill = bright;
	progress.darkerFill = dark;
	progress.milestonePreview = UI::Picture(world, bar, "NextCharacter", "", {-340, 0}, {110, 110});
	progress.progressBarScore = UI::Words(world, bar, "Points", "", {60, 0}, {650, 60}, 36);
	auto &fillSound = bar.AddComponent<Engine::AudioSource>();
	fillSound.clip = ContentLoader::Of(world).RoleSound("progressFill");
	fillSound.loop = true;
	progress.progressBarFillSound = fillSound;

	// The table of every runner with the coins of each place.
	Object &table = UI::Box(world, panel, "PlayerTable", {0, -220}, {820, 620});
	window.playerTable = Engine::RectTransform::Of(table);
	for (int k = 0; k < 5; ++k) {
		const float y = 240 - 120.0f * static_cast<float>(k);
		Object &line = UI::Picture(world, table, "Place" + std::to_string(k + 1), "Table_row", {0, y}, {800, 104}, UI::Rgb(0x3d4f8a)).GetObject();
		UI::Words(world, line, "Number", std::to_string(k + 1), {-350, 0}, {80, 100}, 48);
		window.playerName.push_back(UI::Words(world, line, "Name", "", {-60, 0}, {480, 100}, 44, Align::MiddleLeft));
		Object &coins = UI::Box(world, line, "Coins", {290, 0}, {200, 90});
		UI::Picture(world, coins, "Coin", "Coin", {-60, 0}, {64, 64});
		UI::Words(world, coins, "Amount", "0", {40, 0}, {120, 90}, 44, Align::MiddleLeft, UI::Rgb(0xffd23f));
		coins.SetActive(false);
		window.playerNameBlock.push_back(line);
		window.playerCoinsBlock.push_back(coins);
		if (k >= 3)
			window.hiddenPlayers.push_back(line);
	}

	// The continue button grows in and leaves the results.
	Engine::Button &go = UI::Control(world, panel, "ContinueButton", "continue", {0, -700}, {520, 150}, UI::Rgb(0x38c172));
	Engine::Handle<Debriefing> self(window);
	go.onClick.AddPersistentListener([self] {
		if (Debriefing *w = self.Get())
			w->ContinueToLobby();
	});
	window.continueButton = go.GetObject();
	window._continueButton = go.GetObject();
	return root;
}

Object &BuildNotice(World &world)
{
	Object &root = UI::WindowRoot(world, PresentationContent::NoticeWindow);
	auto &notice = root.AddComponent<PopUpNotifyWindow>();
	Engine::Handle<PopUpNotifyWindow> self(notice);
	UI::Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (PopUpNotifyWindow *w = self.Get())
			w->ClosePanel();
	});
	Object &panel = UI::Picture(world, root, "Panel", "Notice_panel", {0, 0}, {820, 360}, UI::Rgb(0x2b3a67)).GetObject();
	notice.notifyLabel = UI::Words(world, panel, "Message", "", {0, 40}, {760, 200}, 48);
	UI::Control(world, panel, "CloseButton", "ok", {0, -120}, {300, 100}, UI::Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (PopUpNotifyWindow *w = self.Get())
			w->Back();
	});
	return root;
}

Object &BuildQuitQuestion(World &world)
{
	Object &root = UI::WindowRoot(world, PresentationContent::QuitWindow);
	auto &question = root.AddComponent<ReallyQuitWindow>();
	question.uniqueWindow = true;
	Engine::Handle<ReallyQuitWindow> self(question);
	UI::Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (ReallyQuitWindow *w = self.Get())
			w->RestartClose();
	});
	Object &panel = UI::Picture(world, root, "Panel", "Question_panel", {0, 0}, {880, 520}, UI::Rgb(0x2b3a67)).GetObject();
	question.tipText = UI::Label(world, panel, "sure_quit", {0, 90}, {800, 240}, 48);
	question.quitButton = UI::Control(world, panel, "YesButton", "yes", {-200, -160}, {320, 120}, UI::Rgb(0xe3342f));
	UI::Control(world, panel, "NoButton", "no", {200, -160}, {320, 120}, UI::Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (ReallyQuitWindow *w = self.Get())
			w->RestartClose();
	});
	return root;
}

// The skin collection as far as an unlock shows it; the collection's full views come with the lobby.
Object &BuildSkinCollection(World &world)
{
	Object &root = UI::WindowRoot(world, CharacterInfoWindow::TemplateName);
	auto &window = root.AddComponent<CharacterInfoWindow>();
	window.uniqueWindow = true;
	Engine::Handle<CharacterInfoWindow> self(window);
	UI::Backdrop(world, root);
	Object &panel = UI::Picture(world, root, "Panel", "Collection_panel", {0, 0}, {960, 1400}, UI::Rgb(0x2b3a67)).GetObject();
	window.title = UI::Words(world, panel, "Title", "", {0, 600}, {800, 100}, 72);
	window.characterName = UI::Words(world, panel, "CharacterName", "", {0, -150}, {800, 90}, 56);
	UI::Control(world, panel, "CloseButton", "continue", {0, -560}, {480, 140}, UI::Rgb(0x38c172)).onClick.AddPersistentListener([self] {
		if (CharacterInfoWindow *w = self.Get())
			w->Close();
	});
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
	add(CharacterInfoWindow::TemplateName, BuildSkinCollection);
}

void PresentationContent::AddToGameScene(World &world)
{
	Register(world);
	MatchScreenContent::AddToGameScene(world);
}

}  // namespace Game
