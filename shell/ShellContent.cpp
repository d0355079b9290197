#include "shell/ShellContent.h"

#include "content/ContentLoader.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationPlayer.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"
#include "services/LocalizationSystem.h"
#include "shell/FlagButton.h"
#include "shell/RateAppWindow.h"
#include "shell/SettingsWindow.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/LoadingScreen.h"
#include "ui/SceneLoader.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <string>

namespace Game {

namespace {
using Engine::Object;
using Engine::Vec2;
using Engine::World;
using B = UiBuilder;
using Align = Engine::TextAlignment;

// The layout values of the shell's screens, together.
namespace Layout {
// Texts' colour; pictures draw their art as it is (white tint).
constexpr unsigned Gold = 0xffd23f;
// Load screen.
constexpr Vec2 LoadTextPos{0, 80};
constexpr Vec2 LoadTextSize{960, 160};
constexpr int LoadTextFont = 64;
constexpr float DotSpacing = 90;
constexpr Vec2 DotSize{50, 50};
constexpr float DotsY = -80;
// Settings window.
constexpr float SettingsWidth = 800;
constexpr float RowHeight = 96;
constexpr int RowFont = 40;
constexpr float LabelWidth = 440;
constexpr float IconLabelWidth = 280;
constexpr Vec2 SwitchSize{200, 80};
constexpr Vec2 FieldSize{260, 80};
constexpr Vec2 FlagCellSize{120, 84};
constexpr int FlagColumns = 6;
// Rate window.
constexpr Vec2 RatePanel{900, 980};
}  // namespace Layout

Engine::Color Colour(unsigned rgb, float alpha = 1)
{
	return B::Rgb(rgb, alpha);
}

Object &BuildLoadScreen(World &world)
{
	// The root is a plain rectangle: the loader's own canvas, above every scene's, holds and sorts it.
	Object &root = world.CreateObject(ShellContent::LoadScreen);
	Engine::RectTransform::Of(root).Stretch();
	Object &screen = world.CreateObject("Screen", &root);
	Engine::RectTransform::Of(screen).Stretch();
	auto &loading = screen.AddComponent<LoadingScreen>();
	Engine::Image &back = B::Picture(world, screen, "Background", "loading_background", {0, 0}, {0, 0}, Engine::Color::White());
	back.GetRectTransform().Stretch();
	back.raycastTarget = true;
	B::Picture(world, screen, "Planet", "loading_planet", {0, 520}, {420, 420});
	loading.textInformer = B::Words(world, screen, "Text", "", Layout::LoadTextPos, Layout::LoadTextSize, Layout::LoadTextFont);
	Object &dots = B::Box(world, screen, "Dots", {0, Layout::DotsY}, {3 * Layout::DotSpacing, 120});
	for (int i = 0; i < 3; ++i) {
		const std::string name = "Dot" + std::to_string(i);
		Engine::Image &dot = B::Picture(world, dots, name, "loading_dot", {(static_cast<float>(i) - 1) * Layout::DotSpacing, 0}, Layout::DotSize, Engine::Color::White());
		loading.dots.push_back(dot.GetRectTransform());
	}
	// The dots' clips move the children "Dot0" to "Dot2".
	auto &anim = dots.AddComponent<Engine::AnimationPlayer>();
	for (const char *clip : {"DotsBounce", "DotsFlash"})
		anim.AddClip(ContentLoader::Of(world).Clip(clip));
	loading.anim = anim;
	return root;
}

// A settings row: a box of the row height with a localized label on the left.
Object &SettingsRow(World &world, Object &body, const std::string &key, const std::string &icon = {})
{
	Object &row = B::Picture(world, body, "Row_" + key, "settings_row", {0, 0}, {Layout::SettingsWidth - 40, Layout::RowHeight}, Engine::Color::White()).GetObject();
	// The label's left edge: after the icon when there is one.
	float labelLeft = -360;
	float labelWidth = Layout::LabelWidth;
	if (!icon.empty()) {
		B::Picture(world, row, "Icon", icon, {-320, 0}, {72, 72});
		labelLeft = -270;
		labelWidth = Layout::IconLabelWidth;
	}
	B::Label(world, row, key, {labelLeft + labelWidth / 2, 0}, {labelWidth, Layout::RowHeight}, Layout::RowFont, Align::MiddleLeft);
	return row;
}

// A switch on a settings row; its image is what the window repaints.
Engine::Image &Switch(World &world, Object &row, Engine::Handle<SettingsWindow> window, void (SettingsWindow::*action)())
{
	Engine::Button &button = B::SpriteButton(world, row, "Switch", "switch_on", {250, 0}, Layout::SwitchSize, Engine::Color::White());
	B::Words(world, button.GetObject(), "State", "", {0, 0}, Layout::SwitchSize, 36);
	button.onClick.AddPersistentListener([window, action] {
		if (SettingsWindow *w = window.Get())
			(w->*action)();
	});
	return *button.GetObject().GetComponent<Engine::Image>();
}

// A text field on a settings row; its end of edit calls the action.
Engine::InputField &Field(World &world, Object &row, Engine::Handle<SettingsWindow> window, void (SettingsWindow::*action)(),
	Engine::InputField::ContentType type, Vec2 pos = {230, 0}, Vec2 size = Layout::FieldSize)
{
	Engine::Image &back = B::Picture(world, row, "Field", "input_field", pos, size, Engine::Color::White());
	back.raycastTarget = true;
	auto &field = back.GetObject().AddComponent<Engine::InputField>();
	field.contentType = type;
	field.textComponent = B::Words(world, back.GetObject(), "Text", "", {0, 0}, {size.x - 20, size.y}, 40);
	field.onEndEdit.AddPersistentListener([window, action](const std::string &) {
		if (SettingsWindow *w = window.Get())
			(w->*action)();
	});
	return field;
}

// A button on a settings row that calls a window action.
Engine::Button &RowButton(World &world, Object &row, const std::string &sprite, const std::string &caption, Engine::Handle<SettingsWindow> window,
	std::function<void(SettingsWindow &)> action, Vec2 pos = {230, 0}, Vec2 size = {260, 80})
{
	Engine::Button &button = B::SpriteButton(world, row, "Button_" + sprite, sprite, pos, size, Engine::Color::White(), caption, 30);
	button.onClick.AddPersistentListener([window, action] {
		if (SettingsWindow *w = window.Get())
			action(*w);
	});
	return button;
}

Object &BuildSettings(World &world)
{
	using Type = Engine::InputField::ContentType;
	Object &root = B::WindowRoot(world, ShellContent::SettingsWindowName);
	auto &window = root.AddComponent<SettingsWindow>();
	window.uniqueWindow = true;
	Engine::Handle<SettingsWindow> self(window);
	window.enabledSprite = "switch_on";
	window.disabledSprite = "switch_off";
	window.flagButton = world.GetResources().FindTemplate(ShellContent::FlagCell);
	B::Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (SettingsWindow *w = self.Get())
			w->ClosePanel();
	});

	Engine::Image &body = B::Picture(world, root, "Window", "settings_panel", {0, 0}, {Layout::SettingsWidth, 1700}, Engine::Color::White());
	body.raycastTarget = true;
	window.windowRectTransform = body.GetRectTransform();
	auto &stack = body.GetObject().AddComponent<Engine::VerticalLayout>();
	stack.spacing = 10;
	stack.padding = {20, 20, 10, 10};
	stack.controlChildWidth = false;

	Object &title = B::Box(world, body.GetObject(), "Title", {0, 0}, {Layout::SettingsWidth - 40, 110});
	B::Picture(world, title, "Icon", "settings", {-330, 0}, {90, 90});
	B::Label(world, title, "settings", {0, 0}, {500, 110}, 60);
	B::SpriteButton(world, title, "CloseButton", "back", {330, 0}, {96, 96}, Engine::Color::White()).onClick.AddPersistentListener([self] {
		if (SettingsWindow *w = self.Get())
			w->Close();
	});

	window.soundButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "sound", "sound"), self, &SettingsWindow::SwitchSound);
	window.musicButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "music", "music"), self, &SettingsWindow::SwitchMusic);

	Object &nameRow = SettingsRow(world, body.GetObject(), "name", "name");
	Engine::InputField &name = Field(world, nameRow, self, &SettingsWindow::ChangePlayerName, Type::Standard, {180, 0}, {360, 80});
	name.characterLimit = 16;
	window.playerNameInputField = name;
	window.playerNameInput = name.textComponent;

	Object &flagRow = SettingsRow(world, body.GetObject(), "flag", "flag");
	Engine::Button &flag = B::SpriteButton(world, flagRow, "ChosenFlag", "Default_flag", {250, 0}, {120, 84}, Engine::Color::White());
	window.chosenFlag = *flag.GetObject().GetComponent<Engine::Image>();
	flag.onClick.AddPersistentListener([self] {
		if (SettingsWindow *w = self.Get())
			w->OpenFlagPanel();
	});

	Object &languageRow = SettingsRow(world, body.GetObject(), "language", "language");
	RowButton(world, languageRow, "language_button", "choose_language", self, [](SettingsWindow &w) { w.OpenLanguagePanel(); }, {200, 0}, {320, 80});

	Object &links = B::Box(world, body.GetObject(), "Row_links", {0, 0}, {Layout::SettingsWidth - 40, Layout::RowHeight});
	RowButton(world, links, "link_privacy", "privacy_policy", self, [](SettingsWindow &w) { w.OpenPrivacyPage(); }, {-185, 0}, {350, 80});
	RowButton(world, links, "link_site", "website", self, [](SettingsWindow &w) { w.OpenSitePage(); }, {185, 0}, {350, 80});

	Object &dev = B::Box(world, body.GetObject(), "Row_dev_options", {0, 0}, {Layout::SettingsWidth - 40, 70});
	B::Label(world, dev, "dev_options", {0, 0}, {700, 70}, 40, Align::MiddleCenter, Colour(Layout::Gold));
	window.startSpeedInput = Field(world, SettingsRow(world, body.GetObject(), "start_speed"), self, &SettingsWindow::ChangeSpeed, Type::DecimalNumber);
	window.accelerationInput = Field(world, SettingsRow(world, body.GetObject(), "acceleration"), self, &SettingsWindow::ChangeAcceleration, Type::DecimalNumber);
	window.projectilesDeltaInput = Field(world, SettingsRow(world, body.GetObject(), "extra_projectiles"), self, &SettingsWindow::ChangeProjectilesDelta, Type::IntegerNumber);
	window.dumbBotsButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "dumb_bots"), self, &SettingsWindow::SwitchDumbBots);
	window.obstaclesButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "obstacles"), self, &SettingsWindow::SwitchObstacles);
	window.ownDamageButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "own_damage"), self, &SettingsWindow::SwitchOwnDamage);
	window.startShieldButtonImage = Switch(world, SettingsRow(world, body.GetObject(), "start_shield"), self, &SettingsWindow::SwitchStartShield);
	Object &reset = B::Box(world, body.GetObject(), "Row_reset", {0, 0}, {Layout::SettingsWidth - 40, Layout::RowHeight});
	B::SpriteButton(world, reset, "ResetButton", "button_red", {0, 0}, {360, 86}, Engine::Color::White(), "reset_defaults", 40).onClick.AddPersistentListener([self] {
		if (SettingsWindow *w = self.Get())
			w->ToDefault();
	});

	// The flag grid and the language panel lie over the window, outside its rows.
	Engine::Image &flags = B::Picture(world, root, "FlagPanel", "settings_panel", {0, 0}, {880, 1180}, Engine::Color::White());
	flags.raycastTarget = true;
	B::Label(world, flags.GetObject(), "choose_flag", {0, 530}, {800, 90}, 52);
	Object &grid = B::Box(world, flags.GetObject(), "Grid", {0, -50}, {6 * 136, 1000});
	auto &gridLayout = grid.AddComponent<Engine::GridLayout>();
	gridLayout.cellSize = Layout::FlagCellSize;
	gridLayout.spacing = {16, 16};
	gridLayout.columns = Layout::FlagColumns;
	window.flagPlace = Engine::RectTransform::Of(grid);
	window.flagPanel = flags.GetObject();
	flags.GetObject().SetActive(false);

	Engine::Image &languages = B::Picture(world, root, "LanguagePanel", "settings_panel", {0, 0}, {700, 1000}, Engine::Color::White());
	languages.raycastTarget = true;
	B::Label(world, languages.GetObject(), "choose_language", {0, 420}, {640, 90}, 52);
	for (int i = 0; i < static_cast<int>(LocalizationSystem::Languages.size()); ++i) {
		const char *key = LocalizationSystem::Languages[static_cast<std::size_t>(i)].buttonKey;
		B::SpriteButton(world, languages.GetObject(), std::string("Language_") + key, "language_button", {0, 300 - 110.0f * static_cast<float>(i)}, {520, 96},
			Engine::Color::White(), key, 44)
			.onClick.AddPersistentListener([self, i] {
				if (SettingsWindow *w = self.Get())
					w->ChooseLanguage(i);
			});
	}
	window.languagePanel = languages.GetObject();
	languages.GetObject().SetActive(false);
	root.AddComponent<ButtonBounceEffect>();
	return root;
}

Object &BuildFlagCell(World &world)
{
	Object &cell = world.CreateObject(ShellContent::FlagCell);
	Engine::RectTransform::Of(cell).sizeDelta = Layout::FlagCellSize;
	auto &image = cell.AddComponent<Engine::Image>();
	image.sprite = SettingsWindow::DefaultFlag;
	cell.AddComponent<Engine::Button>();
	auto &button = cell.AddComponent<FlagButton>();
	button.flag = image;
	return cell;
}

Object &BuildRate(World &world)
{
	Object &root = B::WindowRoot(world, ShellContent::RateWindow);
	auto &window = root.AddComponent<RateAppWindow>();
	window.uniqueWindow = true;
	Engine::Handle<RateAppWindow> self(window);
	B::Backdrop(world, root).GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (RateAppWindow *w = self.Get())
			w->ClosePanel();
	});
	Engine::Image &panel = B::Picture(world, root, "Panel", "rate_panel", {0, 0}, Layout::RatePanel, Engine::Color::White());
	panel.raycastTarget = true;
	Object &p = panel.GetObject();
	B::Label(world, p, "rate_title", {0, 380}, {820, 110}, 64);
	B::Picture(world, p, "Stars", "rate_stars", {0, 210}, {640, 130}, Engine::Color::White());
	Engine::Text &text = B::Label(world, p, "rate_text", {0, 40}, {800, 180}, 44);
	text.wrap = true;
	auto answer = [&](const char *key, const char *sprite, float y, void (RateAppWindow::*action)()) {
		B::SpriteButton(world, p, std::string("Answer_") + key, sprite, {0, y}, {600, 120}, Engine::Color::White(), key, 48).onClick.AddPersistentListener([self, action] {
			if (RateAppWindow *w = self.Get())
				(w->*action)();
		});
	};
	answer("rate_now", "button_green", -140, &RateAppWindow::ProceedToStore);
	answer("remind_later", "button_blue", -280, &RateAppWindow::RemindLater);
	answer("remind_never", "button_red", -410, &RateAppWindow::RemindNever);
	root.AddComponent<ButtonBounceEffect>();
	return root;
}
}  // namespace

void ShellContent::Register(World &world)
{
	Engine::Resources &resources = world.GetResources();
	auto add = [&resources](const char *name, Object &(*builder)(World &)) { resources.RegisterTemplate(Engine::MakeTemplate(name, builder)); };
	add(LoadScreen, BuildLoadScreen);
	add(FlagCell, BuildFlagCell);
	add(SettingsWindowName, BuildSettings);
	add(RateWindow, BuildRate);
}

}  // namespace Game
