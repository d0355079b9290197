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
#include "engine/ui/Image.h"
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

#include <cmath>

namespace Game {

namespace {
using Engine::Object;
using Engine::World;

// The lobby's controls call these methods of the lobby's controller.
const Engine::LayoutActions<LobbyController> &LobbyActions()
{
	using A = Engine::LayoutActions<LobbyController>;
	static const A actions{
		{"ShowSettingsMenu", A::Of(&LobbyController::ShowSettingsMenu)},
		{"ShowChestPreview", A::Of(&LobbyController::ShowChestPreview)},
		{"ShowNextCharacterInfo", A::Of(&LobbyController::ShowNextCharacterInfo)},
		{"PrevCharacter", A::Of(&LobbyController::PrevCharacter)},
		{"NextCharacter", A::Of(&LobbyController::NextCharacter)},
		{LobbyScene::SwitchModeAction, A::Of(&LobbyController::SwitchNextMode)},
		{"ShowCollection", A::Of(&LobbyController::ShowCollection)},
		{LobbyScene::PlayAction, A::Of(&LobbyController::Play)},
		{"ShowCharacterInfo", A::Of(&LobbyController::ShowCharacterInfo)},
	};
	return actions;
}

const ContentBehaviours::Set &LobbyBehaviours()
{
	static const ContentBehaviours::Set behaviours{
		{"CanvasSafeArea", ContentBehaviours::Adds<CanvasSafeArea>()},
		{"SwipeInput", ContentBehaviours::Adds<SwipeInput>()},
		{"ButtonBounceEffect", ContentBehaviours::Adds<ButtonBounceEffect>()},
		{"NextRewardPreview", ContentBehaviours::Adds<NextRewardPreview>()},
		{"NotifyManager", ContentBehaviours::Adds<NotifyManager>()},
	};
	return behaviours;
}

// Where the world's parts of the lobby stand and how large they are (world units; the camera shows
// twice its size in height), from the named values of the lobby's layout record.
struct WorldLook {
	Engine::Vec3 cameraPosition;
	float cameraSize;
	Engine::Vec3 ringCentre;
	float ringRadius;
	float characterScale;
};

WorldLook ReadWorldLook(const Engine::Layout &layout)
{
	const Engine::ContentNode camera = layout.Value("", "camera");
	const Engine::ContentNode carousel = layout.Value("", "carousel");
	return {camera["position"].Vector3(), camera["size"].Number(), carousel["centre"].Vector3(), carousel["radius"].Number(), carousel["characterScale"].Number()};
}

// A picture in the world: {"name", "sprite", "pos": [x, y, z], "size": [w, h], "order", "color"}.
Object &WorldSprite(World &world, const Engine::ContentNode &record)
{
	Object &object = world.CreateObject(record["name"].String());
	object.GetTransform().SetLocalPosition(record["pos"].Vector3());
	auto &renderer = object.AddComponent<Engine::SpriteRenderer>();
	renderer.sprite = record["sprite"].String();
	renderer.size = record["size"].Vector2();
	renderer.color = record.Colour("color", Engine::Color::White());
	renderer.sortingOrder = record.Int("order", 0);
	return object;
}

void MakeCamera(World &world, const WorldLook &look)
{
	Object &camera = world.CreateObject("Main Camera");
	camera.SetTag(Engine::Camera::MainTag);
	camera.GetTransform().SetPosition(look.cameraPosition);
	camera.AddComponent<Engine::Camera>().orthographicSize = look.cameraSize;
}

// The carousel: a pivot at the ring's centre and nine places around it; place i is at the top when the
// pivot's angle is i × angleStep.
void MakeCarousel(World &world, LobbyController &lobby, const WorldLook &look)
{
	Object &pivot = world.CreateObject("CharacterSelect");
	pivot.GetTransform().SetLocalPosition(look.ringCentre);
	lobby.CharacterSelect = pivot.GetTransform();
	for (int i = 0; i < LobbyScene::PlaceCount; ++i) {
		const float angle = 90.0f - static_cast<float>(i * lobby.angleStep);
		const float a = angle * Engine::DegToRad;
		Object &place = world.CreateObject("SkinPosition" + std::to_string(i), &pivot);
		place.GetTransform().SetLocalPosition({look.ringRadius * std::cos(a), look.ringRadius * std::sin(a), 0});
		place.GetTransform().SetLocalRotation(Engine::Quat::AboutZ(angle - 90));
		place.GetTransform().SetLocalScale({look.characterScale, look.characterScale, 1});
		lobby.SkinPositions.push_back(place.GetTransform());
	}
	auto &click = pivot.AddComponent<Engine::AudioSource>();
	click.clip = ContentLoader::Of(world).RoleSound("carouselStep");
	lobby.characterSelect = click;
}

// The interface: built from the lobby's layout record, its controls bound to the lobby's actions.
void MakeInterface(World &world, LobbyController &lobby, Object &swiper)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(LobbyScene::CanvasLayout);
	Object &canvas = content.Build(world, LobbyScene::CanvasLayout, nullptr, LobbyBehaviours());
	layout.Bind(canvas, LobbyActions().For(lobby));
	layout.Get<SwipeInput>(canvas, "SafeArea/DragArea").swiper = swiper.GetTransform();
	lobby.coinsCount = layout.Get<Engine::Text>(canvas, "SafeArea/CoinsPanel/CoinsCount");
	lobby.progressImagePreview = layout.Get<Engine::Image>(canvas, "SafeArea/ProgressPreview/NextCharacter");
	lobby.progressInfoText = layout.Get<Engine::Text>(canvas, "SafeArea/ProgressPreview/ProgressInfo");
	lobby.chestPreview = layout.Find(canvas, "SafeArea/ChestPreview");
	lobby.NoSkinWarning = layout.Find(canvas, "SafeArea/NoSkinWarning");
	lobby.changeModeText = layout.Get<Engine::Text>(canvas, "SafeArea/ModeSwitch/ModeText");
	lobby.collectionButton = layout.Find(canvas, "SafeArea/CollectionButton");
	lobby.collectionNotify = layout.Find(canvas, "SafeArea/CollectionButton/Notify");
	// Tapping the progress preview shows the next milestone's reward: its chest, its character, the progress.
	auto &preview = layout.Get<NextRewardPreview>(canvas, "SafeArea/ChestPreview");
	preview.chestImage = layout.Get<Engine::Image>(canvas, "SafeArea/ChestPreview/Chest");
	preview.currentMystery = layout.Get<Engine::Image>(canvas, "SafeArea/ChestPreview/Character");
	preview.scoreInfo = layout.Get<Engine::Text>(canvas, "SafeArea/ChestPreview/ScoreInfo");
	preview.progressInfoText = lobby.progressInfoText;
	// The markers on the current character's, the next character's and the settings buttons.
	auto &notify = layout.Get<NotifyManager>(canvas, "");
	notify.notifyCurrentCharacter = layout.Find(canvas, "SafeArea/InfoButton/Notify");
	notify.notifyNextCharacter = layout.Find(canvas, "SafeArea/ProgressPreview/Notify");
	notify.notifySettings = layout.Find(canvas, "SafeArea/SettingsButton/Notify");
}

}  // namespace

void LobbyScene::Register(World &world)
{
	ShellContent::Register(world);
	// A record that names an action the lobby does not know, or a bad value, stops the start.
	const Engine::Layout &layout = ContentLoader::Of(world).Layout(CanvasLayout);
	layout.RequireActions(LobbyActions().Names());
	ReadWorldLook(layout);
	world.Scenes().Register(sceneName, [](World &w) { Build(w); });
}

void LobbyScene::Build(World &world)
{
	Engine::Resources &resources = world.GetResources();
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout(CanvasLayout);
	const WorldLook look = ReadWorldLook(layout);
	MakeCamera(world, look);
	for (const Engine::ContentNode &part : layout.Value("", "backdrop").Items())
		WorldSprite(world, part);
	Object &swiper = WorldSprite(world, layout.Value("", "swiper"));
	AudioController::Create(world, "", "").TakeClips(content, "Lobby");

	// The controller is made before the carousel and the interface refer to it; it starts after them.
	Object &holder = world.CreateObject("LobbyController");
	auto &lobby = holder.AddComponent<LobbyController>();
	lobby.config = Records::Load<ProgressConfig>("progress_cfg");
	// The characters' lobby idle, for display copies that do not carry it.
	lobby.lobbyClip = content.Clip("AltAnim_Lobby");
	lobby.characterInfo = resources.FindTemplate(LobbyScene::CharacterInfoTemplate);
	lobby.settingsWindow = resources.FindTemplate(ShellContent::SettingsWindowName);
	lobby.freeGiftPopup = resources.FindTemplate(LobbyScene::FreeGiftTemplate);
	MakeCarousel(world, lobby, look);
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
