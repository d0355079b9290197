/*
 * Builds the shell's object trees from layout records and registers them as templates. Register
 * first checks each record against the actions its window offers, then adds one builder per
 * template. A builder fetches the record, builds the tree with the shell's behaviours, and
 * connects the components by their paths in the layout; the two windows also get their controls
 * bound to methods. The paths here and the names in the records must agree, so renaming a row
 * means changing both.
 */
#include "shell/ShellContent.h"

#include "content/ContentLoader.h"
#include "engine/AnimationPlayer.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/FlagButton.h"
#include "shell/RateAppWindow.h"
#include "shell/SettingsWindow.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/LoadingScreen.h"

#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;

// The settings window's controls call these methods of the window.
const Engine::LayoutActions<SettingsWindow> &SettingsActions()
{
	using A = Engine::LayoutActions<SettingsWindow>;
	// Built on first use and then shared: the table holds methods, not a window, and BuildSettings
	// ties it to one window with For. Register compares the same names with the record, so a
	// control's action must be listed here to be usable.
	static const A actions{
		{Window::CloseAction, A::Of(&SettingsWindow::Close)},
		{Window::BackdropAction, A::Of(&SettingsWindow::ClosePanel)},
		{"SwitchSound", A::Of(&SettingsWindow::SwitchSound)},
		{"SwitchMusic", A::Of(&SettingsWindow::SwitchMusic)},
		{"ChangePlayerName", A::Of(&SettingsWindow::ChangePlayerName)},
		{"OpenFlagPanel", A::Of(&SettingsWindow::OpenFlagPanel)},
		{"OpenLanguagePanel", A::Of(&SettingsWindow::OpenLanguagePanel)},
		{"OpenPrivacyPage", A::Of(&SettingsWindow::OpenPrivacyPage)},
		{"OpenSitePage", A::Of(&SettingsWindow::OpenSitePage)},
		{"SendReplay", A::Of(&SettingsWindow::SendReplay)},
		{"ChangeSpeed", A::Of(&SettingsWindow::ChangeSpeed)},
		{"ChangeAcceleration", A::Of(&SettingsWindow::ChangeAcceleration)},
		{"ChangeProjectilesDelta", A::Of(&SettingsWindow::ChangeProjectilesDelta)},
		{"SwitchDumbBots", A::Of(&SettingsWindow::SwitchDumbBots)},
		{"SwitchObstacles", A::Of(&SettingsWindow::SwitchObstacles)},
		{"SwitchOwnDamage", A::Of(&SettingsWindow::SwitchOwnDamage)},
		{"SwitchStartShield", A::Of(&SettingsWindow::SwitchStartShield)},
		{"ToDefault", A::Of(&SettingsWindow::ToDefault)},
		{"ChooseLanguage", A::Of(&SettingsWindow::ChooseLanguage)},
	};
	return actions;
}

// The rate question's answers and backdrop call these methods of the question.
const Engine::LayoutActions<RateAppWindow> &RateActions()
{
	using A = Engine::LayoutActions<RateAppWindow>;
	// The "later" answer takes its name from RateAppWindow::LaterAction, so the table cannot drift
	// from that constant. There is no close action, only the backdrop and the three answers.
	static const A actions{
		{Window::BackdropAction, A::Of(&RateAppWindow::ClosePanel)},
		{"ProceedToStore", A::Of(&RateAppWindow::ProceedToStore)},
		{RateAppWindow::LaterAction, A::Of(&RateAppWindow::RemindLater)},
		{"RemindNever", A::Of(&RateAppWindow::RemindNever)},
	};
	return actions;
}

// Maps the behaviour names used in the records to the component types to add. The builders below
// fetch these components from the finished tree, so a type they ask for must have its entry here.
const ContentBehaviours::Set &ShellBehaviours()
{
	static const ContentBehaviours::Set behaviours{
		{"LoadingScreen", ContentBehaviours::Adds<LoadingScreen>()},
		{"SettingsWindow", ContentBehaviours::Adds<SettingsWindow>()},
		{"RateAppWindow", ContentBehaviours::Adds<RateAppWindow>()},
		{"FlagButton", ContentBehaviours::Adds<FlagButton>()},
		{"ButtonBounceEffect", ContentBehaviours::Adds<ButtonBounceEffect>()},
	};
	return behaviours;
}

// A template's object tree, built from its layout record with the shell's behaviours.
Object &BuildShellRecord(World &world, const char *name)
{
	return ContentLoader::Of(world).Build(world, name, nullptr, ShellBehaviours());
}

const Engine::Layout &ShellRecord(World &world, const char *name)
{
	return ContentLoader::Of(world).Layout(name);
}

// Connects the loading screen to its text, its dots and the animation player that sits on the
// dots' parent.
Object &BuildLoadScreen(World &world)
{
	// The root is a plain rectangle: the loader's own canvas, above every scene's, holds and sorts it.
	const Engine::Layout &layout = ShellRecord(world, ShellContent::LoadScreen);
	Object &root = BuildShellRecord(world, ShellContent::LoadScreen);
	auto &loading = layout.Get<LoadingScreen>(root, "Screen");
	loading.textInformer = layout.Get<Engine::Text>(root, "Screen/Text");
	// The dots' clips move the children "Dot0" to "Dot2".
	Object &dots = layout.Find(root, "Screen/Dots");
	// The dots are taken in child order, so their order in the record is their order in the list.
	for (Object *dot : dots.Children())
		loading.dots.push_back(Engine::RectTransform::Of(*dot));
	loading.anim = layout.Get<Engine::AnimationPlayer>(root, "Screen/Dots");
	return root;
}

// The settings rows: the window's body, in a scroll area below its title.
constexpr const char *SettingsBody = "Window/Rows/Body";

// A settings switch: the image the window repaints.
Engine::Handle<Engine::Image> SwitchImage(const Engine::Layout &layout, Object &root, const std::string &row)
{
	return layout.Get<Engine::Image>(root, std::string(SettingsBody) + "/" + row + "/Switch");
}

// Each tuning row and the name row keeps its input field under the same child name, so the row's
// name is enough to find it.
Engine::Handle<Engine::InputField> FieldOf(const Engine::Layout &layout, Object &root, const std::string &row)
{
	return layout.Get<Engine::InputField>(root, std::string(SettingsBody) + "/" + row + "/Field");
}

// Connects every control that SettingsWindow reads or repaints. The tree must be built first,
// since the component and the paths are looked up in it; an empty path stands for the root.
Object &BuildSettings(World &world)
{
	const Engine::Layout &layout = ShellRecord(world, ShellContent::SettingsWindowName);
	Object &root = BuildShellRecord(world, ShellContent::SettingsWindowName);
	auto &window = layout.Get<SettingsWindow>(root, "");
	// Ties the shared action table to this one window, so that each built copy answers its own
	// controls.
	layout.Bind(root, SettingsActions().For(window));
	window.uniqueWindow = true;
	// The two switch pictures are values of the record's root, so the look can change without
	// touching the code; Register has already read them once as a check.
	window.enabledSprite = layout.Value("", "enabledSprite").String();
	window.disabledSprite = layout.Value("", "disabledSprite").String();
	// Found by name, so the flag cell must be registered by the time this builder runs.
	// SettingsWindow::Start makes one copy of it per flag.
	window.flagButton = world.GetResources().FindTemplate(ShellContent::FlagCell);
	window.windowRectTransform = Engine::RectTransform::Of(layout.Find(root, SettingsBody));
	window.soundButtonImage = SwitchImage(layout, root, "Row_sound");
	window.musicButtonImage = SwitchImage(layout, root, "Row_music");
	window.playerNameInputField = FieldOf(layout, root, "Row_name");
	// The name row gives two handles: the editable field above and the text drawn inside it, which
	// the window keeps equal to the cleaned name.
	window.playerNameInput = layout.Get<Engine::Text>(root, std::string(SettingsBody) + "/Row_name/Field/Text");
	window.playerNameHint = layout.Find(root, std::string(SettingsBody) + "/Row_name_hint");
	window.chosenFlag = layout.Get<Engine::Image>(root, std::string(SettingsBody) + "/Row_flag/ChosenFlag");
	window.sendReplayRow = layout.Find(root, std::string(SettingsBody) + "/Row_send_replay");
	window.startSpeedInput = FieldOf(layout, root, "Row_start_speed");
	window.accelerationInput = FieldOf(layout, root, "Row_acceleration");
	window.projectilesDeltaInput = FieldOf(layout, root, "Row_extra_projectiles");
	window.dumbBotsButtonImage = SwitchImage(layout, root, "Row_dumb_bots");
	window.obstaclesButtonImage = SwitchImage(layout, root, "Row_obstacles");
	window.ownDamageButtonImage = SwitchImage(layout, root, "Row_own_damage");
	window.startShieldButtonImage = SwitchImage(layout, root, "Row_start_shield");
	// The flag grid and the language panel lie over the window, outside its rows.
	window.flagPlace = Engine::RectTransform::Of(layout.Find(root, "FlagPanel/Grid"));
	// The whole panel is what opens and closes; the grid inside it only receives the cells.
	window.flagPanel = layout.Find(root, "FlagPanel");
	window.languagePanel = layout.Find(root, "LanguagePanel");
	return root;
}

Object &BuildFlagCell(World &world)
{
	const Engine::Layout &layout = ShellRecord(world, ShellContent::FlagCell);
	Object &cell = BuildShellRecord(world, ShellContent::FlagCell);
	// The button and its picture sit on the same object, the cell's root. Start later sets the
	// sprite through this handle.
	layout.Get<FlagButton>(cell, "").flag = layout.Get<Engine::Image>(cell, "");
	return cell;
}

// The rate window needs no handles to its children: its answers act through the bound methods
// alone.
Object &BuildRate(World &world)
{
	const Engine::Layout &layout = ShellRecord(world, ShellContent::RateWindow);
	Object &root = BuildShellRecord(world, ShellContent::RateWindow);
	auto &window = layout.Get<RateAppWindow>(root, "");
	layout.Bind(root, RateActions().For(window));
	window.uniqueWindow = true;
	return root;
}
}  // namespace

// Checks all four records before registering anything, so a faulty one shows at the start and not
// when a player first opens the window.
void ShellContent::Register(World &world)
{
	// A record that names an action its window does not know, or a bad value, stops the start.
	const ContentLoader &content = ContentLoader::Of(world);
	content.CheckLayout(SettingsWindowName, [](const Engine::Layout &settings) {
		settings.RequireActions(SettingsActions().Names());
		// The results are dropped on purpose: reading the values is the check that they are there
		// and are strings.
		settings.Value("", "enabledSprite").String();
		settings.Value("", "disabledSprite").String();
	});
	content.CheckLayout(RateWindow, [](const Engine::Layout &layout) { layout.RequireActions(RateActions().Names()); });
	// These two records have no window to answer actions, so they are checked against an empty
	// list.
	for (const char *plain : {LoadScreen, FlagCell})
		content.CheckLayout(plain, [](const Engine::Layout &layout) { layout.RequireActions({}); });

	Engine::Resources &resources = world.GetResources();
	// Takes the builder as a plain function of the world, so every builder must have this
	// signature and can hold no state of its own.
	auto add = [&resources](const char *name, Object &(*builder)(World &)) { resources.RegisterTemplate(Engine::MakeTemplate(name, builder)); };
	add(LoadScreen, BuildLoadScreen);
	add(FlagCell, BuildFlagCell);
	add(SettingsWindowName, BuildSettings);
	add(RateWindow, BuildRate);
}

}  // namespace Game
