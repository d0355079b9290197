#include "shell/LobbyScene.h"

#include "content/ContentLoader.h"
#include "data/ProgressConfig.h"
#include "data/Records.h"
#include "engine/AnimationClip.h"
#include "engine/AnimationPlayer.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/NextRewardPreview.h"
#include "shell/LobbyController.h"
#include "shell/RateManager.h"
#include "shell/ShellContent.h"
#include "shell/SwipeInput.h"
#include "ui/AudioController.h"
#include "ui/ButtonBounceEffect.h"
#include "ui/CanvasSafeArea.h"
#include "ui/NotifyManager.h"
#include "ui/PlayerInputController.h"
#include "ui/Restart.h"
#include "ui/UiBuilder.h"

#include <cmath>
#include <functional>

namespace Game {

namespace {
using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;
using Engine::World;
using B = UiBuilder;
using Align = Engine::TextAlignment;

// The layout values of the lobby, together.
namespace LobbyLayout {
// The world: camera, backdrop and the carousel ring (world units; the camera shows 10 units of height).
constexpr Vec3 CameraPosition{0, 0, -10};
constexpr float CameraSize = 5;
constexpr Vec3 RingCentre{0, -4.6f, 0};
constexpr float RingRadius = 4.2f;
constexpr float CharacterScale = 2.1f;
constexpr Vec3 SwiperHome{0, -1.5f, 0};
// The interface (reference pixels from the screen's centre).
constexpr Vec2 CoinsPanelPos{-300, 850};
constexpr Vec2 CoinsPanelSize{400, 120};
constexpr Vec2 SettingsPos{430, 850};
constexpr Vec2 IconButton{140, 140};
constexpr Vec2 ProgressPos{0, 640};
constexpr Vec2 ProgressSize{700, 190};
constexpr Vec2 ChestPos{0, 420};
constexpr Vec2 ChestSize{480, 220};
constexpr Vec2 WarningPos{0, 300};
constexpr Vec2 DragAreaPos{0, -60};
constexpr Vec2 DragAreaSize{1080, 880};
constexpr float ArrowsY = 150;
constexpr float ArrowsX = 430;
constexpr Vec2 ModePos{0, -520};
constexpr Vec2 PlayPos{0, -730};
constexpr Vec2 PlaySize{540, 190};
constexpr Vec2 CollectionPos{-400, -730};
constexpr Vec2 InfoPos{400, -730};
constexpr Vec2 SideButton{170, 170};
constexpr unsigned Gold = 0xffd23f;
}  // namespace LobbyLayout

Object &WorldSprite(World &world, const std::string &name, const std::string &sprite, Vec3 at, Vec2 size, Engine::Color color, int order, Object *parent = nullptr)
{
	Object &object = world.CreateObject(name, parent);
	object.GetTransform().SetLocalPosition(at);
	auto &renderer = object.AddComponent<Engine::SpriteRenderer>();
	renderer.sprite = sprite;
	renderer.size = size;
	renderer.color = color;
	renderer.sortingOrder = order;
	return object;
}

void MakeCamera(World &world)
{
	Object &camera = world.CreateObject("Main Camera");
	camera.SetTag(Engine::Camera::MainTag);
	camera.GetTransform().SetPosition(LobbyLayout::CameraPosition);
	camera.AddComponent<Engine::Camera>().orthographicSize = LobbyLayout::CameraSize;
}

void MakeBackdrop(World &world)
{
	WorldSprite(world, "Background", "lobby_background", {0, 0, 5}, {6, 10.6f}, Engine::Color::White(), -100);
	WorldSprite(world, "Planet", "lobby_planet", LobbyLayout::RingCentre + Vec3{0, 0, 1}, {2 * LobbyLayout::RingRadius - 1.2f, 2 * LobbyLayout::RingRadius - 1.2f}, Engine::Color::White(), -50);
	WorldSprite(world, "Podium", "lobby_podium", LobbyLayout::RingCentre + Vec3{0, LobbyLayout::RingRadius - 0.1f, 0.5f}, {2.6f, 0.7f}, Engine::Color::White(), -40);
}

// The carousel: a pivot at the ring's centre and nine places around it; place i is at the top when the
// pivot's angle is i × angleStep.
void MakeCarousel(World &world, LobbyController &lobby)
{
	Object &pivot = world.CreateObject("CharacterSelect");
	pivot.GetTransform().SetLocalPosition(LobbyLayout::RingCentre);
	lobby.CharacterSelect = pivot.GetTransform();
	for (int i = 0; i < LobbyScene::PlaceCount; ++i) {
		const float angle = 90.0f - static_cast<float>(i * lobby.angleStep);
		const float a = angle * Engine::DegToRad;
		Object &place = world.CreateObject("SkinPosition" + std::to_string(i), &pivot);
		place.GetTransform().SetLocalPosition({LobbyLayout::RingRadius * std::cos(a), LobbyLayout::RingRadius * std::sin(a), 0});
		place.GetTransform().SetLocalRotation(Engine::Quat::AboutZ(angle - 90));
		place.GetTransform().SetLocalScale({LobbyLayout::CharacterScale, LobbyLayout::CharacterScale, 1});
		lobby.SkinPositions.push_back(place.GetTransform());
	}
	auto &click = pivot.AddComponent<Engine::AudioSource>();
	click.clip = ContentLoader::Of(world).RoleSound("carouselStep");
	lobby.characterSelect = click;
}

// A notification marker at a button's corner, hidden until something raises it.
Object &Marker(World &world, Object &button, Vec2 corner = {60, 60})
{
	Object &marker = B::Picture(world, button, "Notify", "notify", corner, {56, 56}, Engine::Color::White()).GetObject();
	marker.SetActive(false);
	return marker;
}

// A button whose click calls a lobby action.
Engine::Button &LobbyButton(World &world, Object &parent, const std::string &name, const std::string &sprite, Vec2 pos, Vec2 size, Engine::Color color,
	Engine::Handle<LobbyController> lobby, std::function<void(LobbyController &)> action, const std::string &caption = {}, int font = 56)
{
	Engine::Button &button = B::SpriteButton(world, parent, name, sprite, pos, size, color, caption, font);
	button.onClick.AddPersistentListener([lobby, action] {
		if (LobbyController *l = lobby.Get())
			action(*l);
	});
	return button;
}

void MakeInterface(World &world, LobbyController &lobby, Object &swiper)
{
	Engine::Handle<LobbyController> self(lobby);
	Object &canvas = world.CreateObject("LobbyCanvas");
	canvas.AddComponent<Engine::Canvas>();
	Engine::RectTransform::Of(canvas);
	Object &safe = world.CreateObject("SafeArea", &canvas);
	Engine::RectTransform::Of(safe).Stretch();
	safe.AddComponent<CanvasSafeArea>();

	// The drag area lies first, so the buttons over the carousel take their own presses.
	Engine::Image &drag = B::Picture(world, safe, "DragArea", "", LobbyLayout::DragAreaPos, LobbyLayout::DragAreaSize, Engine::Color::White().WithAlpha(0));
	drag.raycastTarget = true;
	drag.GetObject().AddComponent<SwipeInput>().swiper = swiper.GetTransform();

	// Top bar: the coins and the settings button.
	Object &coins = B::Picture(world, safe, "CoinsPanel", "coins_panel", LobbyLayout::CoinsPanelPos, LobbyLayout::CoinsPanelSize, Engine::Color::White().WithAlpha(0.9f)).GetObject();
	B::Picture(world, coins, "Coin", "coin", {-140, 0}, {90, 90}, Engine::Color::White());
	lobby.coinsCount = B::Words(world, coins, "CoinsCount", "0", {40, 0}, {250, 100}, 60, Align::MiddleLeft, B::Rgb(LobbyLayout::Gold));
	Engine::Button &settings = LobbyButton(world, safe, "SettingsButton", "settings", LobbyLayout::SettingsPos, LobbyLayout::IconButton, Engine::Color::White(), self,
		[](LobbyController &l) { l.ShowSettingsMenu(); });

	// The progress preview toward the next character.
	Engine::Image &progress = B::Picture(world, safe, "ProgressPreview", "progress_panel", LobbyLayout::ProgressPos, LobbyLayout::ProgressSize, Engine::Color::White().WithAlpha(0.9f));
	progress.raycastTarget = true;
	progress.GetObject().AddComponent<Engine::Button>().onClick.AddPersistentListener([self] {
		if (LobbyController *l = self.Get())
			l->ShowChestPreview();
	});
	lobby.progressImagePreview = B::Picture(world, progress.GetObject(), "NextCharacter", "", {-250, 0}, {150, 150});
	B::Label(world, progress.GetObject(), "next_reward", {70, 40}, {460, 70}, 44, Align::MiddleLeft);
	lobby.progressInfoText = B::Words(world, progress.GetObject(), "ProgressInfo", "", {70, -40}, {460, 70}, 48, Align::MiddleLeft, B::Rgb(LobbyLayout::Gold));
	// Tapping the progress preview shows the next milestone's reward: its chest, its character, the progress.
	Engine::Image &reward = B::Picture(world, safe, "ChestPreview", "progress_panel", LobbyLayout::ChestPos, LobbyLayout::ChestSize, Engine::Color::White().WithAlpha(0.9f));
	auto &preview = reward.GetObject().AddComponent<NextRewardPreview>();
	preview.chestImage = B::Picture(world, reward.GetObject(), "Chest", "chest", {-120, 0}, {190, 190});
	preview.currentMystery = B::Picture(world, reward.GetObject(), "Character", "", {110, 25}, {140, 140});
	preview.scoreInfo = B::Words(world, reward.GetObject(), "ScoreInfo", "", {110, -70}, {230, 60}, 40, Align::MiddleCenter, B::Rgb(LobbyLayout::Gold));
	preview.progressInfoText = lobby.progressInfoText;
	lobby.chestPreview = reward.GetObject();
	reward.GetObject().SetActive(false);

	// The locked-character warning.
	Object &warning = B::Picture(world, safe, "NoSkinWarning", "warning_panel", LobbyLayout::WarningPos, {760, 120}, Engine::Color::White()).GetObject();
	B::Label(world, warning, "runner_locked", {0, 0}, {720, 110}, 48);
	warning.GetTransform().SetLocalScale({0, 0, 0});
	warning.SetActive(false);
	lobby.NoSkinWarning = warning;

	// Carousel steps.
	LobbyButton(world, safe, "PrevButton", "arrow_left", {-LobbyLayout::ArrowsX, LobbyLayout::ArrowsY}, LobbyLayout::IconButton, Engine::Color::White(), self,
		[](LobbyController &l) { l.PrevCharacter(); });
	LobbyButton(world, safe, "NextButton", "arrow_right", {LobbyLayout::ArrowsX, LobbyLayout::ArrowsY}, LobbyLayout::IconButton, Engine::Color::White(), self,
		[](LobbyController &l) { l.NextCharacter(); });

	// The mode switch.
	Object &mode = B::Picture(world, safe, "ModeSwitch", "mode_panel", LobbyLayout::ModePos, {620, 130}, Engine::Color::White().WithAlpha(0.9f)).GetObject();
	B::Label(world, mode, "game_mode", {0, 95}, {400, 60}, 36);
	LobbyButton(world, mode, "ModePrev", "arrow_left", {-250, 0}, {100, 100}, Engine::Color::White(), self, [](LobbyController &l) { l.SwitchNextMode(-1); });
	lobby.changeModeText = B::Words(world, mode, "ModeText", "PvE", {0, 0}, {380, 110}, 60);
	LobbyButton(world, mode, "ModeNext", "arrow_right", {250, 0}, {100, 100}, Engine::Color::White(), self, [](LobbyController &l) { l.SwitchNextMode(1); });

	// The bottom row: collection, play, character info.
	Engine::Button &collection = LobbyButton(world, safe, "CollectionButton", "collection", LobbyLayout::CollectionPos, LobbyLayout::SideButton, Engine::Color::White(), self,
		[](LobbyController &l) { l.ShowCollection(); });
	Object &collectionObject = collection.GetObject();
	collectionObject.AddComponent<Engine::AnimationPlayer>().AddClip(ContentLoader::Of(world).Clip("Ding_dong"));
	lobby.collectionButton = collectionObject;
	lobby.collectionNotify = Marker(world, collectionObject);
	LobbyButton(world, safe, "PlayButton", "play", LobbyLayout::PlayPos, LobbyLayout::PlaySize, Engine::Color::White(), self, [](LobbyController &l) { l.Play(); }, "play", 80);
	Engine::Button &info = LobbyButton(world, safe, "InfoButton", "info", LobbyLayout::InfoPos, LobbyLayout::SideButton, Engine::Color::White(), self,
		[](LobbyController &l) { l.ShowCharacterInfo(); });
	canvas.AddComponent<ButtonBounceEffect>();

	// The markers on the current character's, the next character's and the settings buttons.
	auto &notify = canvas.AddComponent<NotifyManager>();
	notify.notifyCurrentCharacter = Marker(world, info.GetObject());
	notify.notifyNextCharacter = Marker(world, progress.GetObject(), {330, 75});
	notify.notifySettings = Marker(world, settings.GetObject());
}

}  // namespace

void LobbyScene::Register(World &world)
{
	ShellContent::Register(world);
	world.Scenes().Register(sceneName, [](World &w) { Build(w); });
}

void LobbyScene::Build(World &world)
{
	Engine::Resources &resources = world.GetResources();
	MakeCamera(world);
	MakeBackdrop(world);
	Object &swiper = WorldSprite(world, "SwipeIndicator", "swipe_hint", LobbyLayout::SwiperHome, {0.5f, 0.5f}, Engine::Color::White().WithAlpha(0.7f), 30);
	AudioController::Create(world, "", "").TakeClips(ContentLoader::Of(world), "Lobby");

	// The controller is made before the carousel and the interface refer to it; it starts after them.
	Object &holder = world.CreateObject("LobbyController");
	auto &lobby = holder.AddComponent<LobbyController>();
	lobby.config = Records::Load<ProgressConfig>("progress_cfg");
	// The characters' lobby idle, for display copies that do not carry it.
	lobby.lobbyClip = ContentLoader::Of(world).Clip("AltAnim_Lobby");
	lobby.characterInfo = resources.FindTemplate(LobbyScene::CharacterInfoTemplate);
	lobby.settingsWindow = resources.FindTemplate(ShellContent::SettingsWindowName);
	lobby.freeGiftPopup = resources.FindTemplate(LobbyScene::FreeGiftTemplate);
	MakeCarousel(world, lobby);
	MakeInterface(world, lobby, swiper);

	Object &rate = world.CreateObject("RateManager");
	rate.SetActive(false);
	rate.AddComponent<RateManager>().rateAppWindow = resources.FindTemplate(ShellContent::RateWindow);
	lobby.rateManager = rate;

	Object &input = world.CreateObject("PlayerInputController");
	input.AddComponent<PlayerInputController>().reallyQuitWindow = resources.FindTemplate(PlayerInputController::QuitWindowName);
	input.AddComponent<Restart>();
}

}  // namespace Game
