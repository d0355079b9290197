#include "game/GameScene.h"

#include "content/ContentLoader.h"
#include "data/GameConfig.h"
#include "data/ProgressConfig.h"
#include "data/Records.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameContent.h"
#include "game/match/ControllerPvE.h"
#include "game/match/EndlessController.h"
#include "game/match/FakeController.h"
#include "game/match/JumpModel.h"
#include "game/match/ModeChanger.h"
#include "game/match/PlayerController.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/CameraZoom.h"
#include "game/presentation/ControlsTipAnimator.h"
#include "game/presentation/MatchScreenContent.h"
#include "ui/AudioController.h"
#include "ui/PlayerInputController.h"
#include "ui/Restart.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

using Engine::Object;
using Engine::Vec2;
using Engine::Vec3;
using Engine::World;

// Height above the ground of the mid-height trap spawn points.
constexpr float MidHeight = 2.3f;
// Trap spawn points: angle on the planet and height above the ground.
struct SpawnPoint {
	float angle;
	float height;
};
constexpr SpawnPoint TrapSpawns[] = {{-20, 0}, {10, 0}, {170, 0}, {200, 0}, {-20, MidHeight}, {200, MidHeight}};
// Where each runner's name label stands, in its slot's frame (below the runner, on the planet).
constexpr Vec3 NickOffset{0, -0.9f, 0};
// The camera: where it stands, how long it zooms, and the room kept around the runners' reach.
constexpr Vec3 CameraPosition{0, 2.5f, -10};
constexpr float ZoomTime = 1.0f;
constexpr float ViewMargin = 0.6f;
// The screen proportions (width / height) the camera size is worked out for.
constexpr float ReferenceAspect = 1080.0f / 1920.0f;
// The match sizes the scene builds.
constexpr int RunnerCounts[] = {3, 5};

// The angle of slot i of a match of n runners: spread evenly, clockwise from the player's.
float SlotAngle(int runners, int i)
{
	return GameScene::PlayerSlotAngle - 360.0f / static_cast<float>(runners) * static_cast<float>(i);
}

// The camera size whose view holds, with a margin all round, the planet, every runner standing in its
// slot (and so the projectiles that ride the ground toward it) and the player's runner at the top of its
// jump: the bots' jumps may leave the view for a moment, so the planet and the runners are drawn as
// large as a phone's width allows.
float FittingCameraSize()
{
	const float scale = GameContent::RunnerLookScale;
	const float standing = GameContent::PlanetRadius + GameContent::RunnerLookHeight * scale;
	const float jumping = standing + JumpModel::Top;
	const float halfBody = GameContent::RunnerLookHalfWidth * scale;
	float halfWidth = GameContent::PlanetRadius, top = GameContent::PlanetRadius, bottom = -GameContent::PlanetRadius;
	for (int runners : RunnerCounts)
		for (int i = 0; i < runners; ++i) {
			const float reach = i == 0 ? jumping : standing;
			const float a = SlotAngle(runners, i) * Engine::DegToRad;
			const float c = std::cos(a), s = std::sin(a);
			halfWidth = std::max(halfWidth, std::abs(c) * reach + std::abs(s) * halfBody);
			top = std::max(top, s * reach + std::abs(c) * halfBody);
			bottom = std::min(bottom, s * reach - std::abs(c) * halfBody);
		}
	const float halfHeight = std::max(top - CameraPosition.y, CameraPosition.y - bottom);
	return std::max(halfWidth / ReferenceAspect, halfHeight) + ViewMargin / ReferenceAspect;
}

// The point at an angle on the planet and a height above its ground, turned so that its local +y
// points away from the centre.
Object &PointAt(World &world, const std::string &name, float angle, float height, Object *parent = nullptr)
{
	Object &point = world.CreateObject(name);
	const float r = GameContent::PlanetRadius + height;
	const float a = angle * Engine::DegToRad;
	point.GetTransform().SetPosition({r * std::cos(a), r * std::sin(a), 0});
	point.GetTransform().SetRotation(Engine::Quat::AboutZ(angle - 90));
	if (parent)
		point.SetParent(parent);
	return point;
}

// The four transforms at the planet's centre that the match turns.
struct TurningCentre {
	Object *planet;
	Object *rocket;
	Object *back;
	Object *backFast;
};

TurningCentre MakeCentre(World &world)
{
	TurningCentre centre;
	centre.planet = &world.CreateObject("planetPosition");
	centre.rocket = &world.CreateObject("rocketPosition");
	centre.back = &world.CreateObject("backRotationPosition");
	centre.backFast = &world.CreateObject("backRotationPositionFast");
	return centre;
}

// What both kinds of match controller share: the centre, the planets and the configuration.
void SetUpBase(World &world, BaseController &controller, const TurningCentre &centre)
{
	controller.planetPosition = centre.planet->GetTransform();
	controller.rocketPosition = centre.rocket->GetTransform();
	controller.backRotationPosition = centre.back->GetTransform();
	controller.backRotationPositionFast = centre.backFast->GetTransform();
	controller.config = Records::Load<GameConfig>("game_cfg");
	for (int i = 0; i < GameContent::PlanetCount; ++i)
		controller.planetArray.push_back(world.GetResources().FindTemplate("Planet_" + std::to_string(i)));
}

// The match screen: its canvas, the leave control, the confetti and the two controls tips (inactive until
// a match starts one). The leave control is the screen's one control: a tap anywhere else is a jump.
struct MatchInterface {
	Object *canvas;
	Object *retry;
	Object *confetti;
	Object *noviceTip;
	Object *regularTip;
};

MatchInterface MakeInterface(World &world)
{
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::Layout &layout = content.Layout("MatchCanvas");
	Object &canvas = content.Build(world, "MatchCanvas", nullptr, {{"ControlsTipAnimator", ContentBehaviours::Adds<ControlsTipAnimator>()}});
	MatchInterface ui{&canvas, &layout.Find(canvas, "RetryButton"), &layout.Find(canvas, "Confetti"), &layout.Find(canvas, "ControlsTipNovice"),
		&layout.Find(canvas, "ControlsTip")};
	for (Object *tip : {ui.noviceTip, ui.regularTip}) {
		auto &animator = layout.Get<ControlsTipAnimator>(*tip, "");
		animator.novice = tip == ui.noviceTip;
		animator.leftObj = layout.Find(*tip, "Hold");
		animator.rightObj = layout.Find(*tip, "Release");
		animator.centerObjYellow = layout.Find(*tip, "Tap");
		animator.centerObjBlue = layout.Find(*tip, "Go");
	}
	// The in-game quit control: the back key's question, with the player's runner held while it is open.
	if (auto *image = ui.retry->GetComponent<Engine::Image>())
		image->raycastTarget = true;
	Engine::Button *quit = ui.retry->GetComponent<Engine::Button>();
	if (!quit)
		quit = &ui.retry->AddComponent<Engine::Button>();
	quit->onClick.AddPersistentListener([] {
		if (Restart *restart = Restart::Instance())
			restart->ShowReallyQuitWindow();
	});
	return ui;
}

// One PvE controller with its own slots, label points and shield points around the planet.
ControllerPvE &MakeMatch(World &world, const std::string &name, int runners, const TurningCentre &centre, const MatchInterface &ui, Object &tip, Object &obstacles,
	Object &novice)
{
	Object &holder = world.CreateObject(name);
	auto &match = holder.AddComponent<ControllerPvE>();
	match.SetEnabled(false);
	SetUpBase(world, match, centre);
	match.startEnemyCount = runners;
	match.botFrequency = GameScene::BotFrequency;
	match.spawnObstacles = GameScene::SpawnObstacles;
	match.obstaclePosition = obstacles;
	match.obstaclePositionNovice = novice;
	match.obstacle = world.GetResources().FindTemplate("Obstacle");
	match.shield = world.GetResources().FindTemplate("ShieldPickUp");
	match.informer = tip;
	match.retryButton = ui.retry;
	match.confetti = ui.confetti;

	// Slots spread evenly, clockwise from the player's: hazards ride the planet counter-clockwise,
	// so each runner's drops reach the runner before it in slot order.
	for (int i = 0; i < runners; ++i) {
		Object &slot = PointAt(world, name + "_Slot" + std::to_string(i), SlotAngle(runners, i), 0);
		match.enemyPositions.push_back(slot.GetTransform());
		Object &nick = world.CreateObject("Nick", &slot);
		nick.GetTransform().SetLocalPosition(NickOffset);
		match.nickPositions.push_back(nick.GetTransform());
		Object &shieldPoint = world.CreateObject("ShieldPoint", &slot);
		match.shieldPositions.push_back(shieldPoint);
		if (i == 0) {
			Object &playerRoot = world.CreateObject("PlayerRoot", &slot);
			match.mainPlayerTransform = playerRoot.GetTransform();
			match.player = world.CreateObject("PlayerPlaceholder", &playerRoot);
		}
	}
	return match;
}

// A group of obstacle points riding the planet, at angles between the slots of a match.
Object &ObstacleGroup(World &world, const std::string &name, Object &planet, std::initializer_list<float> angles)
{
	Object &group = world.CreateObject(name, &planet);
	int k = 0;
	for (float angle : angles)
		PointAt(world, name + "_Point" + std::to_string(k++), angle, 0, &group);
	return group;
}

EndlessController &MakeEndless(World &world, const TurningCentre &centre, const MatchInterface &ui)
{
	Object &holder = world.CreateObject("EndlessMatch");
	auto &endless = holder.AddComponent<EndlessController>();
	endless.SetEnabled(false);
	SetUpBase(world, endless, centre);
	Object &slot = PointAt(world, "EndlessSlot", GameScene::PlayerSlotAngle, 0);
	Object &playerRoot = world.CreateObject("PlayerRoot", &slot);
	endless.mainPlayerTransform = playerRoot.GetTransform();
	endless.retryButton = ui.retry;
	int k = 0;
	for (const SpawnPoint &spawn : TrapSpawns)
		endless.trapSpawn.push_back(PointAt(world, "TrapSpawn" + std::to_string(k++), spawn.angle, spawn.height).GetTransform());
	for (const char *trap : {"Trap_Runner", "Trap_Jumper", "Bomb"})
		endless.trap.push_back(world.GetResources().FindTemplate(trap));
	return endless;
}

void MakeCamera(World &world)
{
	Object &camera = world.CreateObject("Main Camera");
	camera.SetTag(Engine::Camera::MainTag);
	camera.GetTransform().SetPosition(CameraPosition);
	const float size = FittingCameraSize();
	camera.AddComponent<Engine::Camera>().orthographicSize = size;
	camera.AddComponent<CameraShake>();
	auto &zoom = camera.AddComponent<CameraZoom>();
	zoom.desiredSize = size;
	zoom.zoomTime = ZoomTime;
}

void MakeAudio(World &world)
{
	// The hub's clips, the music's included, come from the audio record.
	AudioController &audio = AudioController::Create(world, "", "");
	audio.TakeClips(ContentLoader::Of(world), GameScene::sceneName);
}

}  // namespace

void GameScene::Register(World &world)
{
	GameContent::Register(world);
	world.Scenes().Register(sceneName, [](World &w) { Build(w); });
}

void GameScene::Build(World &world)
{
	// The mode chooser wakes first, so the chosen controller is enabled before anything else runs.
	Object &chooserHolder = world.CreateObject("ModeChanger");
	auto &chooser = chooserHolder.AddComponent<ModeChanger>();

	MakeCamera(world);
	MakeAudio(world);
	const TurningCentre centre = MakeCentre(world);
	const MatchInterface ui = MakeInterface(world);
	Object &noviceTip = *ui.noviceTip;
	Object &regularTip = *ui.regularTip;
	Object &obstacles = ObstacleGroup(world, "Obstacles", *centre.planet, {54, -18, -90, -162, 126});
	Object &noviceObstacles = ObstacleGroup(world, "ObstaclesNovice", *centre.planet, {30, 150, 270});

	ControllerPvE &three = MakeMatch(world, "Match3", 3, centre, ui, noviceTip, obstacles, noviceObstacles);
	ControllerPvE &five = MakeMatch(world, "Match5", 5, centre, ui, regularTip, obstacles, noviceObstacles);
	EndlessController &endless = MakeEndless(world, centre, ui);
	const Engine::TemplateRef results = world.GetResources().FindTemplate("Debriefing");
	three.resultScreen = results;
	five.resultScreen = results;
	endless.resultScreen = world.GetResources().FindTemplate(MatchScreenContent::EndlessResultsName);

	chooser.config = Records::Load<ProgressConfig>("progress_cfg");
	chooser.controllerPvEPlayer3 = three;
	chooser.controllerPvEPlayer5 = five;
	chooser.endless = endless;

	// The endless match has no controls tip: this lets its world move at once. It wakes after the
	// chooser, so after the endless controller has reset the match flags; a PvE match resets them
	// again before its first frame and waits for its tip.
	world.CreateObject("FakeController").AddComponent<FakeController>();

	// The back key's questions and the way back to the lobby.
	Object &input = world.CreateObject("PlayerInputController");
	input.AddComponent<PlayerInputController>();
	input.AddComponent<Restart>();
}

}  // namespace Game
